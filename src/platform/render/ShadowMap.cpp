#include "platform/render/ShadowMap.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/detail/GlContext.h"
#include "platform/render/detail/GlMesh.h"
#include "platform/render/detail/GlProgram.h"

#include <epoxy/gl.h>

#include <cmath>

namespace tf::gl {
namespace {
const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uLightSpace;
uniform mat4 uModel;
void main() { gl_Position = uLightSpace * uModel * vec4(aPosition, 1.0); }
)";
const char* kDepthFragment = R"(#version 330 core
void main() {}
)";
} // namespace

ShadowMap::ShadowMap() : program_(GlProgram::Build("ShadowDepth", kDepthVertex, kDepthFragment)) {}

ShadowMap::~ShadowMap() {
    if (!ContextAlive()) return;
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (texture_) glDeleteTextures(1, &texture_);
}

void ShadowMap::Resize(int size) {
    if (size == size_) return;
    if (!texture_) {
        glGenTextures(1, &texture_);
        glGenFramebuffers(1, &fbo_);
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    size_ = size;
}

void ShadowMap::Render(const Camera& viewer, const Light* sun, const QualityLevel& quality,
                       const std::vector<MeshRenderer*>& renderers) {
    drawCalls_ = 0;
    const bool wanted =
        program_ && sun && sun->shadows != LightShadows::None && quality.shadows && quality.shadowResolution > 0;
    if (!wanted) {
        active_ = false;
        return;
    }
    // The map is drawn every other frame: a shadow a frame late does not show at 60 frames a second, and
    // the casters cost as much again as the rest of the scene in a software renderer. Receivers use the
    // light matrix the map was drawn with, so a map kept for a frame still lines up.
    const bool fresh = !active_ || size_ != quality.shadowResolution || Time::frameCount() % 2 == 0;
    active_ = true;
    if (!fresh) return;
    Resize(quality.shadowResolution);

    // A square of shadowDistance around the part of the view in front of the camera.
    const float radius = quality.shadowDistance * 0.5f;
    const Transform& eye = viewer.transform();
    const Vector3 centre = eye.position() + eye.forward() * radius;
    const Vector3 dir = sun->direction().normalized();
    const Quaternion facing =
        Quaternion::LookRotation(dir, std::fabs(dir.y) > 0.99f ? Vector3::forward() : Vector3::up());
    const Vector3 from = centre - dir * (radius * 3.f);
    const Matrix4x4 view =
        Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::Rotate(Quaternion::Inverse(facing)) * Matrix4x4::Translate(-from);
    Matrix4x4 proj = Matrix4x4::Ortho(-radius, radius, -radius, radius, 0.1f, radius * 6.f);
    // Snap to whole texels so the shadow edges do not crawl as the camera moves.
    const Vector4 origin = (proj * view) * Vector4{0, 0, 0, 1};
    const float half = static_cast<float>(size_) * 0.5f;
    proj(0, 3) += (std::round(origin.x * half) - origin.x * half) / half;
    proj(1, 3) += (std::round(origin.y * half) - origin.y * half) / half;
    lightSpace_ = proj * view;

    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glViewport(0, 0, size_, size_);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glFrontFace(GL_CW);
    glCullFace(GL_FRONT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.f, 4.f);
    program_->Use();
    program_->Set(program_->Uniform("uLightSpace"), lightSpace_);
    const int model = program_->Uniform("uModel");
    glEnable(GL_CULL_FACE);
    bool cullOff = false;
    for (MeshRenderer* r : renderers) {
        if (!r->castShadows || !r->mesh() || (r->sharedMaterial() && r->sharedMaterial()->transparent())) continue;
        const Bounds b = r->worldBounds();
        if (Vector3::Distance(b.center, centre) - b.extents.magnitude() > radius * 1.5f) continue;
        GlMesh* mesh = GlMesh::Get(*r->mesh());
        if (!mesh) continue;
        // Closed shapes cast from their back faces, so a lit front never shadows itself; two-sided ones
        // (leaves, sheets) have no back to cast from.
        const bool twoSided = r->sharedMaterial() && r->sharedMaterial()->cullMode == CullMode::Off;
        if (twoSided != cullOff) {
            if (twoSided) glDisable(GL_CULL_FACE);
            else glEnable(GL_CULL_FACE);
            cullOff = twoSided;
        }
        program_->Set(model, r->transform().localToWorldMatrix());
        mesh->Draw();
        ++drawCalls_;
    }
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

} // namespace tf::gl
