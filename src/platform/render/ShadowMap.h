#pragma once
// ShadowMap: depth of the shadow casters seen from the sun, over a square around the viewing camera.
#include "platform/math/Matrix4x4.h"

#include <memory>
#include <vector>

namespace tf {
class Camera;
class Light;
class MeshRenderer;
struct QualityLevel;
} // namespace tf

namespace tf::gl {

class GlProgram;

class ShadowMap {
public:
    ShadowMap();
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Draws the casters into the map; the map is left unused when the level has no shadows or the
    // light casts none.
    void Render(const Camera& viewer, const Light* sun, const QualityLevel& quality,
                const std::vector<MeshRenderer*>& renderers);
    bool active() const { return active_; }
    // World to the light's clip space.
    const Matrix4x4& lightSpace() const { return lightSpace_; }
    unsigned texture() const { return texture_; }
    float texel() const { return size_ > 0 ? 1.f / static_cast<float>(size_) : 0.f; }
    // Draw calls of the last Render (0 when the map was kept from the frame before).
    int drawCalls() const { return drawCalls_; }

private:
    void Resize(int size);

    std::unique_ptr<GlProgram> program_;
    unsigned fbo_ = 0;
    unsigned texture_ = 0;
    int size_ = 0;
    int drawCalls_ = 0;
    bool active_ = false;
    Matrix4x4 lightSpace_;
};

} // namespace tf::gl
