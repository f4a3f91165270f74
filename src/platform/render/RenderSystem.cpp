/*
 * Owns the window and draws its frames. FrameBegin hands SDL events to the window handler and then
 * to the layers; Render applies what was asked for through Screen and calls DrawFrame. That draws
 * the cameras, presents the scene buffer to the window, puts the layers on top, saves a requested
 * screenshot and swaps. If the window does not open, the GPU objects stay null and these calls
 * return at once, so owners check ok() first.
 */
#include "platform/render/RenderSystem.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/files/Files.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraOrder.h"
#include "platform/render/DisplaySettings.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SceneBuffer.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Screen.h"
#include "platform/render/Screenshot.h"
#include "platform/render/ScreenshotPath.h"
#include "platform/render/detail/GlContext.h"
#include "platform/render/detail/GlEffectChain.h"
#include "platform/render/detail/GlTexture.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <vector>

namespace tf {

struct RenderSystem::Impl {
    Engine& engine;
    std::unique_ptr<Window> window;
    std::unique_ptr<gl::SceneRenderer> scene;
    std::unique_ptr<gl::EffectChain> effects;
    std::unique_ptr<gl::SceneBuffer> buffer;
    std::vector<std::unique_ptr<WindowLayer>> layers;
    // Set while a picture is wanted; DrawFrame takes it and clears it.
    std::optional<std::filesystem::path> screenshot;
    bool screenshotSaved = false;
    bool quit = false;
    // The keep-awake and v-sync states last applied to the window, compared with Screen's wishes
    // so that the window is called just on a change.
    bool awake = false;
    bool vsync = true;
    double renderSeconds = 0.0;

    explicit Impl(Engine& e) : engine(e) {}
    void HandleWindowEvent(const SDL_Event& e);
    void ToggleFullScreen();
    void ShootToDataFolder();
    void ApplyScreenRequests();
    void ApplyVSync(bool on);
    void DrawFrame();
};

RenderSystem::RenderSystem(Engine& engine, Window::Config config) : impl_(std::make_unique<Impl>(engine)) {
    impl_->window = Window::Open(config);
    // What follows needs the window's GL context, so a failed opening leaves it unbuilt and ok()
    // false.
    if (!impl_->window) return;
    impl_->ApplyVSync(config.vsync);
    impl_->scene = std::make_unique<gl::SceneRenderer>();
    impl_->effects = std::make_unique<gl::EffectChain>(*impl_->scene);
    impl_->buffer = std::make_unique<gl::SceneBuffer>();
    Screen::SetSize(impl_->window->drawableWidth(), impl_->window->drawableHeight());
    gl::CheckErrors("renderer start-up");
}

RenderSystem::~RenderSystem() {
    // GPU objects first, while the context lives.
    impl_->layers.clear();
    // Reverse order of construction: the effect chain was built on the scene renderer, so it goes
    // before it.
    impl_->buffer.reset();
    impl_->effects.reset();
    impl_->scene.reset();
    impl_->window.reset();
}

bool RenderSystem::ok() const { return impl_->window != nullptr; }
// Valid only while ok() is true, as it dereferences the window pointer.
Window& RenderSystem::window() { return *impl_->window; }
bool RenderSystem::quitRequested() const { return impl_->quit; }
void RenderSystem::RequestQuit() { impl_->quit = true; }
// Replaces a request still waiting. The result in screenshotSaved() counts once
// screenshotPending() has turned false.
void RenderSystem::RequestScreenshot(std::filesystem::path file) {
    impl_->screenshot = std::move(file);
    impl_->screenshotSaved = false;
}
bool RenderSystem::screenshotPending() const { return impl_->screenshot.has_value(); }
bool RenderSystem::screenshotSaved() const { return impl_->screenshotSaved; }
int RenderSystem::refreshRate() const { return impl_->window ? impl_->window->refreshRate() : 60; }
int RenderSystem::drawCalls() const { return impl_->scene ? impl_->scene->drawCalls() : 0; }
double RenderSystem::renderSeconds() const { return impl_->renderSeconds; }
void RenderSystem::AddLayerImpl(std::unique_ptr<WindowLayer> layer) { impl_->layers.push_back(std::move(layer)); }

void RenderSystem::Impl::HandleWindowEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        // Also what SDL makes of SIGINT and SIGTERM.
        Log::Info("The window system asked the game to quit");
        quit = true;
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
            // The limits come first, so that a size corrected at once is the one Screen receives.
            window->KeepWithinLimits();
            Screen::SetSize(window->drawableWidth(), window->drawableHeight());
        } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
            Log::Info("Window closed");
            quit = true;
        }
        break;
    case SDL_KEYDOWN:
        // A held key sends repeats; without this, holding F11 would keep flipping the mode.
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_F11) ToggleFullScreen();
        else if (e.key.keysym.sym == SDLK_F12) ShootToDataFolder();
        break;
    default: break;
    }
}

void RenderSystem::Impl::ToggleFullScreen() {
    // Changes the wish and stores it; the window follows in the next Render, through
    // ApplyScreenRequests.
    Screen::SetFullScreen(!Screen::fullScreen());
    DisplaySettings::Current().Save(engine.store());
}

void RenderSystem::Impl::ShootToDataFolder() {
    // One picture at a time: a second press before the frame is drawn would pick the same name.
    if (screenshot) return;
    if (auto file = NextScreenshotPath(Files::PersistentDataPath() / "screenshots", std::time(nullptr)))
        screenshot = std::move(*file);
}

void RenderSystem::FrameBegin() {
    if (!ok()) return;
    for (auto& layer : impl_->layers) layer->BeforeEvents();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        impl_->HandleWindowEvent(e);
        // Layers also get the events handled above, in the order the layers were added.
        for (auto& layer : impl_->layers) layer->HandleEvent(e);
    }
    for (auto& layer : impl_->layers) layer->AfterEvents();
}

void RenderSystem::Impl::ApplyVSync(bool on) {
    vsync = on;
    // A refused v-sync is shown as not supported and stays off.
    if (window->SetVSync(on) || !on) return;
    // Screen's wish and the vsync field must both end up false; if they differed,
    // ApplyScreenRequests would try again at each frame.
    Screen::SetVSyncSupported(false);
    Screen::SetVSync(false);
    vsync = false;
}

void RenderSystem::Impl::ApplyScreenRequests() {
    window->SetFullScreen(Screen::fullScreen());
    if (Screen::vsync() != vsync) ApplyVSync(Screen::vsync());
    const bool keepAwake = Screen::sleepTimeout() == SleepTimeout::NeverSleep;
    if (keepAwake != awake) {
        window->KeepAwake(keepAwake);
        awake = keepAwake;
    }
    // Read again after the full-screen switch, because DrawFrame takes its size from Screen.
    Screen::SetSize(window->drawableWidth(), window->drawableHeight());
}

void RenderSystem::Impl::DrawFrame() {
    const int width = Screen::width(), height = Screen::height();
    std::vector<Camera*> active;
    for (Camera* c : Camera::allCameras())
        if (c->gameObject()->activeInHierarchy()) active.push_back(c);
    const std::vector<Camera*> cameras = CamerasToDraw(std::move(active));

    // Shadows fall around what the player sees: the main camera unless another one hides it.
    const Camera* viewer = Camera::main();
    // CamerasToDraw may have left the main camera out. The search then runs from the back, since
    // the last camera drawn to the window lies on top. If the rest draw into textures, viewer
    // stays null.
    if (std::find(cameras.begin(), cameras.end(), viewer) == cameras.end()) {
        viewer = nullptr;
        for (auto it = cameras.rbegin(); it != cameras.rend() && !viewer; ++it)
            if (!(*it)->targetTexture) viewer = *it;
    }
    scene->BeginFrame(engine, viewer);

    const ScenePicture picture =
        QualitySettings::Picture(QualitySettings::current(), QualitySettings::softwareRenderer());
    // The quality level's scale and the player-side one multiply: 0.6 with a Screen::renderScale()
    // of 0.5 asks for 0.3.
    const unsigned sceneFbo = buffer->Begin(width, height, picture.scale * Screen::renderScale(), picture.smoothing);
    const gl::DrawTarget screen{sceneFbo, buffer->width(), buffer->height()};
    glBindFramebuffer(GL_FRAMEBUFFER, sceneFbo);
    // glClear respects the scissor box, so one left on would clear just a part of the picture.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, screen.width, screen.height);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (Camera* c : cameras) {
        if (c->targetTexture) {
            // Create runs before Get, so the texture has its GPU target when its framebuffer is
            // read.
            c->targetTexture->Create();
            auto* target = gl::GlRenderTarget::Get(*c->targetTexture);
            scene->DrawCamera(*c, {target->framebuffer(), target->width(), target->height()}, false);
        } else if (!effects->Draw(*c, screen)) {
            // Reached when the effect chain reports that it did not draw this camera.
            scene->DrawCamera(*c, screen, true);
        }
    }
    buffer->Present();

    // The layers go straight to the window at its full size, so a reduced scene scale does not
    // blur them.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    for (auto& layer : layers) layer->Draw(width, height);
    gl::CheckErrors("frame");
    // Taken after the layers so that they are in the picture, and before Swap, after which the
    // back buffer's contents are undefined. The request is cleared even when saving fails, so it
    // is not retried.
    if (screenshot) {
        screenshotSaved = gl::SaveScreenshot(*screenshot, width, height);
        screenshot.reset();
    }
    window->Swap();
}

void RenderSystem::Render() {
    if (!ok()) return;
    // The measured time includes Swap, so it can contain the wait for the display under v-sync.
    const auto start = std::chrono::steady_clock::now();
    impl_->ApplyScreenRequests();
    impl_->DrawFrame();
    impl_->renderSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Draws one camera at once, outside the frame's camera list, with no effect chain, layers or swap.
void RenderSystem::RenderCamera(Camera& camera) {
    if (!ok()) return;
    // Objects may have come and gone since the frame's list was made; the shadow map is last frame's.
    impl_->scene->BeginFrame(impl_->engine, nullptr);
    if (camera.targetTexture) {
        auto* target = gl::GlRenderTarget::Get(*camera.targetTexture);
        impl_->scene->DrawCamera(camera, {target->framebuffer(), target->width(), target->height()}, false);
    } else {
        // Framebuffer 0 is the window itself, so this bypasses the scene buffer and its scale.
        impl_->scene->DrawCamera(camera, {0, Screen::width(), Screen::height()}, true);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace tf
