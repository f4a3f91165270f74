/*
 * Turns a camera's settings and transform into view and projection matrices, and maps points
 * between world, viewport and target pixels. The mapping methods all go through
 * worldToCameraMatrix(), projectionMatrix() and pixelRect(), so an override set on a matrix
 * reaches each conversion. Enabling and disabling keep the camera in EnabledList, which main() and
 * allCameras() read for the current engine. Render callbacks are held by owner id and checked
 * before each call, so a destroyed owner is skipped.
 */
#include "platform/render/Camera.h"

#include "platform/engine/Engine.h"
#include "platform/render/EnabledList.h"
#include "platform/render/ObliqueProjection.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace tf {
namespace {
Camera* g_current = nullptr;

// Keeps the sign and value of w unless it is almost zero; then 1e-12 stands in, so a point in the
// eye plane gives huge coordinates instead of a division by zero.
Vector3 Divide(const Vector4& v) {
    const float w = std::fabs(v.w) > 1e-12f ? v.w : 1e-12f;
    return {v.x / w, v.y / w, v.z / w};
}
} // namespace

// Both the list and g_current hold raw pointers, so each must let go of the camera here or later
// lookups would return a dangling one.
Camera::~Camera() {
    EnabledList<Camera>::Remove(this);
    if (g_current == this) g_current = nullptr;
}

void Camera::OnEnable() { EnabledList<Camera>::Add(this); }
void Camera::OnDisable() { EnabledList<Camera>::Remove(this); }

ViewportRect Camera::pixelRect() const {
    const float tw = static_cast<float>(targetTexture ? targetTexture->width() : Screen::width());
    const float th = static_cast<float>(targetTexture ? targetTexture->height() : Screen::height());
    // Both edges are clamped, not the size, so a rectangle hanging off the target loses only its
    // outer part: x = -0.25 with width 1 gives edges 0 and 0.75, which is 750 pixels on a target
    // 1000 wide.
    const float x0 = std::clamp(rect.x, 0.f, 1.f), y0 = std::clamp(rect.y, 0.f, 1.f);
    const float x1 = std::clamp(rect.x + rect.width, 0.f, 1.f), y1 = std::clamp(rect.y + rect.height, 0.f, 1.f);
    return {x0 * tw, y0 * th, std::max(x1 - x0, 0.f) * tw, std::max(y1 - y0, 0.f) * th};
}

// At least 1 even for an empty rectangle, which keeps the division in aspect() defined.
int Camera::pixelWidth() const { return std::max(static_cast<int>(std::lround(pixelRect().width)), 1); }
int Camera::pixelHeight() const { return std::max(static_cast<int>(std::lround(pixelRect().height)), 1); }

float Camera::aspect() const {
    if (aspectOverride_) return *aspectOverride_;
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    if (viewOverride_) return *viewOverride_;
    const Transform& t = transform();
    // Undoes the translation first and the rotation second, the reverse of how the transform
    // places the camera.
    const Matrix4x4 rigidInverse =
        Matrix4x4::Rotate(Quaternion::Inverse(t.rotation())) * Matrix4x4::Translate(-t.position());
    // The z flip makes a point 5 metres ahead come out at z = -5; the point conversions negate z
    // again to report distance.
    return Matrix4x4::Scale({1.f, 1.f, -1.f}) * rigidInverse;
}

Matrix4x4 Camera::projectionMatrix() const {
    if (projectionOverride_) return *projectionOverride_;
    const float nearPlane = std::max(nearClipPlane, 1e-4f);
    // Builds on the already clamped near plane, so the depth range cannot collapse to zero even
    // when both planes are set equal.
    const float farPlane = std::max(farClipPlane, nearPlane + 1e-3f);
    if (orthographic) {
        // Size 5 with aspect 2 spans -10..10 across and -5..5 up.
        const float h = orthographicSize, w = h * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, nearPlane, farPlane);
    }
    return Matrix4x4::Perspective(std::clamp(fieldOfView, 1e-3f, 179.f), aspect(), nearPlane, farPlane);
}

Matrix4x4 Camera::CalculateObliqueMatrix(const Vector4& clipPlane) const {
    return ObliqueProjection(projectionMatrix(), clipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Matrix4x4 view = worldToCameraMatrix();
    const Vector3 v = view.MultiplyPoint3x4(world);
    // The divided result runs from -1 to 1 inside the view, and the return line maps it to 0..1:
    // -1 becomes 0, 0 becomes 0.5.
    const Vector3 ndc = Divide(projectionMatrix() * Vector4{v.x, v.y, v.z, 1.f});
    return {(ndc.x + 1.f) * 0.5f, (ndc.y + 1.f) * 0.5f, -v.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 vp = WorldToViewportPoint(world);
    const ViewportRect r = pixelRect();
    return {r.x + vp.x * r.width, r.y + vp.y * r.height, vp.z};
}

void Camera::ViewportToViewSpace(float vx, float vy, Vector3& nearPoint, Vector3& farPoint) const {
    // Unprojects the two ends of the depth range, -1 and 1. Inverting the matrix serves
    // perspective, orthographic and overridden projections alike.
    const Matrix4x4 inv = projectionMatrix().inverse();
    const float nx = vx * 2.f - 1.f, ny = vy * 2.f - 1.f;
    nearPoint = Divide(inv * Vector4{nx, ny, -1.f, 1.f});
    farPoint = Divide(inv * Vector4{nx, ny, 1.f, 1.f});
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const ViewportRect r = pixelRect();
    Vector3 n, f;
    ViewportToViewSpace((screen.x - r.x) / std::max(r.width, 1.f), (screen.y - r.y) / std::max(r.height, 1.f), n, f);
    const float span = f.z - n.z;
    // Finds where the near-far line reaches camera-space z = -screen.z. With planes at 0.3 and
    // 1000 and screen.z = 10, t = (-10 + 0.3) / (-1000 + 0.3), about 0.0097. Depths outside the
    // planes extrapolate along the same line.
    const float t = std::fabs(span) > 1e-12f ? (-screen.z - n.z) / span : 0.f;
    return cameraToWorldMatrix().MultiplyPoint3x4(n + (f - n) * t);
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    Vector3 n, f;
    ViewportToViewSpace(viewport.x, viewport.y, n, f);
    const Matrix4x4 toWorld = cameraToWorldMatrix();
    const Vector3 origin = toWorld.MultiplyPoint3x4(n);
    // The second argument is the whole near-to-far vector, not scaled to unit length here.
    return Ray(origin, toWorld.MultiplyPoint3x4(f) - origin);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    const ViewportRect r = pixelRect();
    return ViewportPointToRay(
        {(screen.x - r.x) / std::max(r.width, 1.f), (screen.y - r.y) / std::max(r.height, 1.f), 0.f});
}

void Camera::AddRenderCallbacks(const Object& owner, std::function<void()> pre, std::function<void()> post) {
    callbacks_.push_back({owner.GetInstanceID(), std::move(pre), std::move(post)});
}

void Camera::RunPreRender() {
    // Entries of dead owners are dropped here only; RunPostRender merely skips them.
    std::erase_if(callbacks_, [](const Callbacks& c) { return !Object::FindById(c.owner); });
    // Iterates a copy because a callback may call AddRenderCallbacks, which can reallocate
    // callbacks_. The owner is looked up again inside the loop since an earlier callback may have
    // destroyed it.
    const auto callbacks = callbacks_;
    for (const Callbacks& c : callbacks)
        if (c.pre && Object::FindById(c.owner)) c.pre();
}

void Camera::RunPostRender() {
    const auto callbacks = callbacks_;
    for (const Callbacks& c : callbacks)
        if (c.post && Object::FindById(c.owner)) c.post();
}

void Camera::Render() {
    if (auto* renderer = engine().GetModule<RenderSystem>()) renderer->RenderCamera(*this);
}

Camera* Camera::main() {
    const Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    for (Camera* c : EnabledList<Camera>::Of(*engine))
        if (c->gameObject()->activeInHierarchy() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    const Engine* engine = Engine::Current();
    return engine ? EnabledList<Camera>::Of(*engine) : std::vector<Camera*>{};
}

Camera* Camera::current() { return g_current; }
void Camera::SetCurrent(Camera* camera) { g_current = camera; }

} // namespace tf
