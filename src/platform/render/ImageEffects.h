#pragma once
// ImageEffects: full-screen passes that a screen camera's picture goes through before it reaches the screen.
#include "platform/engine/Object.h"

#include <functional>
#include <vector>

namespace tf {

class Behaviour;
class Camera;
class Material;
class RenderTexture;

class ImageEffects {
public:
    // source: the camera's picture so far; destination: the next picture, nullptr for the camera's own target.
    using Pass = std::function<void(RenderTexture* source, RenderTexture* destination)>;

    // Whether pictures can go through passes here: only an engine that draws (not headless) has them.
    static bool supported();
    // Adds a pass after camera's others; it runs while owner lives and is enabled.
    static void Add(Camera& camera, const Behaviour& owner, Pass pass);
    // The passes of camera that run this frame, in order.
    static std::vector<Pass> Of(const Camera& camera);
    // Draws source into destination through material's shader, source bound as "_MainTex" (windowed only;
    // nothing happens outside a pass).
    static void Blit(RenderTexture* source, RenderTexture* destination, Material& material);
    // Forgets every pass.
    static void ResetAll();

private:
    struct Entry {
        InstanceId camera;
        InstanceId owner;
        Pass pass;
    };
    static std::vector<Entry>& Entries();
};

} // namespace tf
