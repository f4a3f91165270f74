/*
 * Runs a camera's image effects by passing the picture back and forth between two offscreen
 * targets. Draw renders the scene into the first, then calls each pass with a source and a
 * destination; a pass can reach the chain through running() and draw with Blit. Draw stores the
 * screen target and scissor rectangle before the first pass, because Blit needs both when the
 * destination is null.
 */
#include "platform/render/detail/GlEffectChain.h"

#include "platform/render/Camera.h"
#include "platform/render/ImageEffects.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"
#include "platform/render/detail/GlTexture.h"

#include <epoxy/gl.h>

#include <cmath>

namespace tf::gl {
namespace {
EffectChain* g_running = nullptr;
} // namespace

EffectChain* EffectChain::running() { return g_running; }

bool EffectChain::Draw(Camera& camera, const DrawTarget& screen) {
    const auto passes = ImageEffects::Of(camera);
    if (passes.empty()) return false;
    for (auto& picture : pictures_) {
        if (!picture || picture->width() != screen.width || picture->height() != screen.height) {
            picture = std::make_shared<RenderTexture>(screen.width, screen.height, 24);
            // Samples past the edge repeat the border instead of bringing in the opposite side.
            picture->wrapMode = TextureWrapMode::Clamp;
        }
        picture->Create();
    }
    GlRenderTarget* first = GlRenderTarget::Get(*pictures_[0]);
    if (!first) return false;
    scene_.DrawCamera(camera, {first->framebuffer(), first->width(), first->height()}, true);

    // Only the camera's rectangle of the screen takes the result.
    const ViewportRect r = camera.pixelRect();
    // The camera's rectangle is in Screen units, which may differ from the target's pixels: with
    // Screen 1280 wide and a target of 640, x = 320 becomes 160.
    const float sx = static_cast<float>(screen.width) / static_cast<float>(Screen::width());
    const float sy = static_cast<float>(screen.height) / static_cast<float>(Screen::height());
    scissor_[0] = static_cast<int>(std::lround(r.x * sx));
    scissor_[1] = static_cast<int>(std::lround(r.y * sy));
    scissor_[2] = static_cast<int>(std::lround(r.width * sx));
    scissor_[3] = static_cast<int>(std::lround(r.height * sy));
    screen_ = screen;

    g_running = this;
    RenderTexture* source = pictures_[0].get();
    for (size_t i = 0; i < passes.size(); ++i) {
        // Three passes go 0 to 1, 1 to 0, then 0 to the screen, so no pass is handed the same
        // picture to read and write.
        RenderTexture* destination = i + 1 == passes.size() ? nullptr : pictures_[(i + 1) % 2].get();
        passes[i](source, destination);
        source = destination;
    }
    g_running = nullptr;
    return true;
}

void EffectChain::Blit(RenderTexture* source, RenderTexture* destination, Material& material) {
    if (!source) return;
    if (destination) {
        destination->Create();
        GlRenderTarget* target = GlRenderTarget::Get(*destination);
        if (!target) return;
        scene_.Blit(material, *source, {target->framebuffer(), target->width(), target->height()});
        return;
    }
    // The target here is the whole screen, so the scissor keeps pixels outside the camera's
    // rectangle untouched.
    glEnable(GL_SCISSOR_TEST);
    glScissor(scissor_[0], scissor_[1], scissor_[2], scissor_[3]);
    scene_.Blit(material, *source, screen_);
    glDisable(GL_SCISSOR_TEST);
}

} // namespace tf::gl
