#pragma once
// EffectChain: draws a screen camera through its image effects: the camera draws into an offscreen
// picture, each pass draws into the next one, and the last onto the camera's part of the screen.
#include "platform/render/SceneRenderer.h"

#include <memory>

namespace tf {
class Camera;
class Material;
class RenderTexture;
} // namespace tf

namespace tf::gl {

class EffectChain {
public:
    explicit EffectChain(SceneRenderer& scene) : scene_(scene) {}

    // Draws camera through its passes into screen; false, with nothing drawn, when it has none.
    bool Draw(Camera& camera, const DrawTarget& screen);
    // The chain whose passes are running, nullptr outside them.
    static EffectChain* running();
    // One pass: source into destination (nullptr: the camera's part of the screen) through material.
    void Blit(RenderTexture* source, RenderTexture* destination, Material& material);

private:
    SceneRenderer& scene_;
    std::shared_ptr<RenderTexture> pictures_[2];
    DrawTarget screen_;
    int scissor_[4] = {0, 0, 0, 0};
};

} // namespace tf::gl
