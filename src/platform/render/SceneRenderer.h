#pragma once
// SceneRenderer: draws what one camera sees (sky, opaque then transparent renderers, lit, fogged and
// shadowed) into a framebuffer.
#include "platform/math/Matrix4x4.h"
#include "platform/render/ShadowMap.h"

#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace tf {
class Camera;
class Engine;
class Light;
class Material;
class MeshRenderer;
class Texture;
} // namespace tf

namespace tf::gl {

class GlProgram;

// A framebuffer (0: the window) and its size in pixels.
struct DrawTarget {
    unsigned framebuffer = 0;
    int width = 0;
    int height = 0;
};

class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Once a frame: gathers the renderers and the sun, and draws the shadow map around shadowViewer
    // (with none, the shadow map is kept as it is).
    void BeginFrame(const Engine& engine, const Camera* shadowViewer);
    // Draws camera into target (its rectangle scaled to the target). onScreen: the camera's rectangle is
    // in window pixels, otherwise in its render texture's.
    void DrawCamera(Camera& camera, const DrawTarget& target, bool onScreen);
    // Draws source over all of target through material's screen program (an image effect's pass); "uTime"
    // carries the game time.
    void Blit(const Material& material, const Texture& source, const DrawTarget& target);
    // Draw calls of the frame so far.
    int drawCalls() const { return drawCalls_; }

private:
    struct View;
    // untextured: the shader's variant for a material without a main texture, where it has one.
    GlProgram* Program(const std::string& shaderName, bool untextured = false);
    void DrawSky(Camera& camera, const View& view);
    void Prepare(GlProgram& program, const View& view);
    void ApplyMaterial(GlProgram& program, const Material& material);
    unsigned Bind(const std::shared_ptr<Texture>& tex, int unit);

    std::unordered_map<std::string, std::unique_ptr<GlProgram>> programs_;
    std::set<std::string> failed_;
    std::set<GlProgram*> prepared_;
    ShadowMap shadow_;
    std::vector<MeshRenderer*> renderers_;
    const Light* sun_ = nullptr;
    unsigned whiteTexture_ = 0;
    unsigned emptyVao_ = 0;
    int drawCalls_ = 0;
};

} // namespace tf::gl
