/*
 * Hosts Dear ImGui in the game window and draws both the canvases and the scripts' OnGUI controls
 * through it. The constructor sets up the context, then the fonts, then the SDL and OpenGL
 * backends, and the destructor shuts the backends down before the context. Events are fed to ImGui
 * as they come. Draw runs a whole ImGui frame and records whether the pointer is on a control,
 * which AfterEvents passes to the UI input module.
 */
#include "platform/ui/ImGuiLayer.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/ImGuiGui.h"
#include "platform/ui/UiInputModule.h"
#include "platform/ui/UiRenderer.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <filesystem>

namespace tf {
namespace {
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Interface text is drawn from a large atlas so scaled-down labels stay sharp.
constexpr float kWidgetFontPixels = 48.f;
constexpr float kGuiFontPixels = 18.f;
// Latin-1 and the ellipsis of the HUD's "Hitching…" readouts.
constexpr ImWchar kGlyphs[] = {0x0020, 0x00FF, 0x2026, 0x2026, 0};
} // namespace

struct ImGuiLayer::Impl {
    Engine& engine;
    ImGuiContext* context = nullptr;
    ImFont* widgetFont = nullptr;
    std::unique_ptr<ui::UiRenderer> ui;
    std::unique_ptr<ImGuiGui> gui;
    // Written at the end of Draw and read by AfterEvents, so input is blocked by what the last
    // drawn frame showed.
    bool pointerOverGui = false;

    explicit Impl(Engine& e) : engine(e) {}
};

ImGuiLayer::ImGuiLayer(Engine& engine, RenderSystem& renderer) : impl_(std::make_unique<Impl>(engine)) {
    IMGUI_CHECKVERSION();
    impl_->context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Null names keep ImGui from writing its settings and log files.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui::GetStyle().FrameRounding = 4.f;

    ImFont* guiFont = nullptr;
    if (std::filesystem::exists(kFontFile)) {
        // ImGui reads kGlyphs as pairs of inclusive bounds ended by 0 and keeps the pointer, so
        // the array must outlive the building of the atlas.
        guiFont = io.Fonts->AddFontFromFileTTF(kFontFile, kGuiFontPixels, nullptr, kGlyphs);
        impl_->widgetFont = io.Fonts->AddFontFromFileTTF(kFontFile, kWidgetFontPixels, nullptr, kGlyphs);
    }
    // If either size failed to load, both fonts become the built-in one, so neither pointer is
    // null below.
    if (!guiFont || !impl_->widgetFont) {
        Log::Error(std::string("Interface font missing (") + kFontFile + "); using the built-in font");
        guiFont = impl_->widgetFont = io.Fonts->AddFontDefault();
    }
    io.FontDefault = guiFont;

    ImGui_ImplSDL2_InitForOpenGL(renderer.window().handle(), renderer.window().context());
    ImGui_ImplOpenGL3_Init("#version 330 core");
    impl_->ui = std::make_unique<ui::UiRenderer>(engine, *impl_->widgetFont);
    impl_->gui = std::make_unique<ImGuiGui>(*impl_->widgetFont);
}

ImGuiLayer::~ImGuiLayer() {
    ImGui::SetCurrentContext(impl_->context);
    // Frees OpenGL objects, so the window's OpenGL context must still exist.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(impl_->context);
}

void ImGuiLayer::HandleEvent(const SDL_Event& event) {
    ImGui::SetCurrentContext(impl_->context);
    ImGui_ImplSDL2_ProcessEvent(&event);
}

void ImGuiLayer::AfterEvents() {
    // A press on an OnGUI control must not also reach the canvas below it.
    if (auto* pointer = impl_->engine.GetModule<ui::UiInputModule>()) pointer->SetBlocked(impl_->pointerOverGui);
}

void ImGuiLayer::Draw(int, int) {
    ImGui::SetCurrentContext(impl_->context);
    // The backends' new-frame calls come before ImGui::NewFrame, which uses the display size and
    // input they supply.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    const ImVec2 size = ImGui::GetIO().DisplaySize;
    // The background list lies beneath all ImGui windows, so canvases appear under the OnGUI
    // controls.
    impl_->ui->Draw(*ImGui::GetBackgroundDrawList(), size.x, size.y);
    impl_->gui->BeginFrame(size.x, size.y);
    impl_->engine.RunOnGUI(*impl_->gui);
    impl_->gui->EndFrame();
    // Asked after the controls have been submitted. The active test keeps the pointer claimed
    // while a drag has left its control.
    impl_->pointerOverGui = ImGui::IsAnyItemHovered() || ImGui::IsAnyItemActive();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

} // namespace tf
