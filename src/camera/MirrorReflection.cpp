/*
 * Draws the scene mirrored in the water plane into a texture and hands it to the ocean material
 * with the matrix that maps it to the screen. LateUpdate sets the shader level, picks the viewing
 * camera, prepares the texture and reflection camera, and enables that camera only when the water
 * may be in view. UpdateReflection computes the mirrored view and clipped projection, once there
 * and again at drawing time. The texture is static and shared between mirrors, while each mirror
 * keeps its own reflection camera.
 */
#include "camera/MirrorReflection.h"

#include "camera/ReflectionCameraControl.h"
#include "platform/engine/Engine.h"
#include "platform/math/Bounds.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraOrder.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ObliqueProjection.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Skybox.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tf {

MirrorReflection* MirrorReflection::instance() {
    // Searched for again whenever the cached reference is empty; without an engine or a mirror in
    // the scene the result is null.
    if (!_instance) {
        if (Engine* engine = Engine::Current()) _instance = engine->FindObjectOfType<MirrorReflection>();
    }
    return _instance.get();
}

void MirrorReflection::ResetStatics() {
    m_ReflectionTexture.reset();
    _instance.reset();
    followWhenHeadless = false;
}

void MirrorReflection::Awake() {
    if (oceanMaterial) return;
    if (auto* renderer = GetComponent<MeshRenderer>()) oceanMaterial = renderer->sharedMaterial();
}

// Gives back the camera itself if it is drawn or if nothing is, and otherwise the last camera
// drawn. Cameras with a target texture are left out, which excludes the reflection camera.
Camera* MirrorReflection::Shown(Camera* camera) {
    if (!camera) return nullptr;
    std::vector<Camera*> screen;
    for (Camera* c : Camera::allCameras())
        if (!c->targetTexture && c->gameObject()->activeInHierarchy()) screen.push_back(c);
    const std::vector<Camera*> drawn = CamerasToDraw(std::move(screen));
    if (drawn.empty() || std::find(drawn.begin(), drawn.end(), camera) != drawn.end()) return camera;
    return drawn.back();
}

void MirrorReflection::LateUpdate() {
    alpha = Mathf::Clamp01(alpha);
    // Low quality levels draw plain water: the mirror draws the scene a second time.
    const int size = QualitySettings::active().reflectionSize;
    const bool mirrored = enableMirrorReflection && size > 0;
    if (oceanMaterial) {
        if (const auto& shader = oceanMaterial->shader())
            shader->maximumLOD = (mirrored ? kReflectingLOD : kPlainLOD) + (alpha < 1.f ? kTransparentLOD : 0);
        oceanMaterial->SetFloat("_Alpha", alpha);
    }
    if (!mirrored) {
        // The camera is only disabled, so switching the mirror back on reuses it.
        if (Camera* reflection = m_ReflectionCamera.get()) reflection->SetEnabled(false);
        return;
    }
    m_TextureSize = size;
    // An engine without a picture never draws the reflection, so there is nothing to line up.
    if (engine().config().headless && !followWhenHeadless) return;
    if (!cam) cam = Camera::main();
    Camera* current = Shown(cam.get());
    if (!oceanMaterial || !current) return;

    Camera* reflection = nullptr;
    // Has to come before any use of reflection, which is null until this call fills it.
    CreateMirrorObjects(*current, reflection);
    // Drawing the scene twice costs as much as the picture itself, so the mirror draws only in frames where
    // its water is in view, and only the part of the picture the water covers.
    const std::optional<ViewportRect> part = SurfacePart(*current);
    reflection->SetEnabled(part.has_value());
    if (!part) return;
    reflection->SetDrawnPart(*part);
    UpdateReflection(*current, *reflection);
}

// Projects the eight corners of the mesh's world box and returns the rectangle around them, in
// 0..1 of the picture. The result is empty when the box is outside the view, and the whole picture
// when there is no mesh to measure.
std::optional<ViewportRect> MirrorReflection::SurfacePart(const Camera& viewer) const {
    const ViewportRect whole;
    const auto* renderer = GetComponent<MeshRenderer>();
    if (!renderer || !renderer->mesh()) return whole;
    const Bounds b = renderer->worldBounds();
    const Matrix4x4 toClip = viewer.projectionMatrix() * viewer.worldToCameraMatrix();
    // Outside when every corner lies beyond the same side of the view volume.
    int outside[6] = {0, 0, 0, 0, 0, 0};
    bool behindEye = false;
    // The range starts inverted, so that corners inside the view pull its edges apart.
    float x0 = 1.f, y0 = 1.f, x1 = -1.f, y1 = -1.f;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of corner choose the sign on each axis: 5 is binary 101, giving +x, -y, +z.
        const Vector3 e{corner & 1 ? b.extents.x : -b.extents.x, corner & 2 ? b.extents.y : -b.extents.y,
                        corner & 4 ? b.extents.z : -b.extents.z};
        const Vector3 p = b.center + e;
        const Vector4 c = toClip * Vector4{p.x, p.y, p.z, 1.f};
        // Compared before the division by w, so corners behind the eye count too; each true
        // comparison adds 1.
        outside[0] += c.x < -c.w;
        outside[1] += c.x > c.w;
        outside[2] += c.y < -c.w;
        outside[3] += c.y > c.w;
        outside[4] += c.z < -c.w;
        outside[5] += c.z > c.w;
        if (c.w <= 1e-4f) {
            behindEye = true;
            continue;
        }
        x0 = std::min(x0, c.x / c.w);
        x1 = std::max(x1, c.x / c.w);
        y0 = std::min(y0, c.y / c.w);
        y1 = std::max(y1, c.y / c.w);
    }
    // All eight corners must lie beyond the same side. A box off past a corner of the view may
    // still pass, which costs a needless draw but never drops visible water.
    for (int side : outside)
        if (side == 8) return std::nullopt;
    // A corner behind the eye projects nowhere useful: the surface may then cover any of the view.
    if (behindEye) return whole;
    // The ripples move the mirrored picture's reads a little past the surface's own outline.
    constexpr float kMargin = 0.02f;
    // Maps -1..1 to 0..1 and widens by the margin: x0 = -0.5 gives 0.23 and x1 = 0.5 gives 0.77, a
    // width of 0.54. The clamp keeps the rectangle inside the picture.
    const float left = std::clamp((x0 + 1.f) * 0.5f - kMargin, 0.f, 1.f);
    const float right = std::clamp((x1 + 1.f) * 0.5f + kMargin, 0.f, 1.f);
    const float bottom = std::clamp((y0 + 1.f) * 0.5f - kMargin, 0.f, 1.f);
    const float top = std::clamp((y1 + 1.f) * 0.5f + kMargin, 0.f, 1.f);
    return ViewportRect{left, bottom, right - left, top - bottom};
}

void MirrorReflection::UpdateReflection(Camera& current, Camera& reflection) {
    const Vector3 pos = transform().position();
    const Vector3 normal = transform().up();
    UpdateCameraModes(current, &reflection);

    // Points x on the plane satisfy dot(normal, x) + w = 0. Level water at height 3 with no offset
    // gives w = -3; a positive offset moves the mirror plane up along the normal.
    const Vector4 plane{normal.x, normal.y, normal.z, -Vector3::Dot(normal, pos) - m_ClipPlaneOffset};
    Matrix4x4 reflectionMatrix = Matrix4x4::zero();
    CalculateReflectionMatrix(reflectionMatrix, plane);
    // The rightmost matrix acts first: world points are mirrored, then seen from the viewer's own
    // place.
    reflection.SetWorldToCameraMatrix(current.worldToCameraMatrix() * reflectionMatrix);

    // Must follow the call above, because CameraSpacePlane reads the mirrored view matrix back
    // from the camera.
    const Vector4 clipPlane = CameraSpacePlane(reflection, pos, normal, 1.f);
    Matrix4x4 projection = current.projectionMatrix();
    // Makes the water plane the near clip plane; otherwise things below the surface would show up
    // in the reflection.
    CalculateObliqueMatrix(projection, clipPlane);
    reflection.SetProjectionMatrix(projection);
    // Leaves the water layer out, so the surface is not drawn into its own reflection.
    reflection.cullingMask = m_ReflectLayers & ~(1 << kWaterLayer);

    // The view comes from the matrices above; the pose only tells the renderer where the eye is for
    // distances, so it stays at the mirrored camera's place with its heading.
    const Transform& eye = current.transform();
    const Vector3 euler = eye.eulerAngles();
    reflection.transform().SetPositionAndRotation(eye.position(), Quaternion::Euler(0.f, euler.y, euler.z));

    oceanMaterial->SetTexture("_ReflectionTex", m_ReflectionTexture);
    // From world points (scaled by the water's size, which K takes out again) to 0..1 over the screen.
    const Matrix4x4 scaleOffset = Matrix4x4::TRS({0.5f, 0.5f, 0.5f}, Quaternion::identity(), {0.5f, 0.5f, 0.5f});
    const Vector3 scale = transform().lossyScale();
    // The water's scale must be non-zero on every axis.
    const Matrix4x4 inverseScale = Matrix4x4::Scale({1.f / scale.x, 1.f / scale.y, 1.f / scale.z});
    // Read from the right: take out the scale, view, project, then halve and shift, so that after
    // the division by w, -1 becomes 0 and 1 becomes 1.
    oceanMaterial->SetMatrix("_ProjMatrix",
                             scaleOffset * current.projectionMatrix() * current.worldToCameraMatrix() * inverseScale);
}

void MirrorReflection::CreateMirrorObjects(Camera& currentCamera, Camera*& reflectionCamera) {
    // A quality level with another size replaces the texture; comparing the width is enough
    // because it is square.
    if (m_ReflectionTexture && m_ReflectionTexture->width() != m_TextureSize) {
        m_ReflectionTexture->Release();
        m_ReflectionTexture.reset();
    }
    if (!m_ReflectionTexture) {
        m_ReflectionTexture = std::make_shared<RenderTexture>(m_TextureSize, m_TextureSize, 16);
        m_ReflectionTexture->name = "__MirrorReflection" + std::to_string(GetInstanceID());
        m_ReflectionTexture->isPowerOfTwo = true;
    }
    if (!m_ReflectionCamera) {
        SceneObject* go = engine().CreateObject("Mirror Refl Camera id" + std::to_string(GetInstanceID()) + " for " +
                                                std::to_string(currentCamera.GetInstanceID()));
        go->AddComponent<Skybox>();
        Camera* created = go->AddComponent<Camera>();
        go->AddComponent<ReflectionCameraControl>();
        m_ReflectionCamera = created;
        // The view must follow the mirrored camera's pose at drawing time, after every late step of the frame.
        created->AddRenderCallbacks(
            *this,
            [this] {
                // Everything is checked again here, since the camera or material may have gone, or
                // the mirror been switched off, after the callback was registered.
                Camera* current = cam.get();
                Camera* reflection = m_ReflectionCamera.get();
                if (current && reflection && oceanMaterial && enableMirrorReflection && isActiveAndEnabled())
                    UpdateReflection(*current, *reflection);
            },
            nullptr);
    }
    // From here on the settings are applied on every call, so a replaced texture or a changed
    // viewer also reaches a camera made earlier.
    reflectionCamera = m_ReflectionCamera.get();
    // Drawn into the shared texture from its first picture on, which also makes it draw before the screen.
    reflectionCamera->targetTexture = m_ReflectionTexture;
    reflectionCamera->depth = currentCamera.depth - 1.f;
    reflectionCamera->fieldOfView = currentCamera.fieldOfView;
    reflectionCamera->transform().SetPosition(transform().position());
    reflectionCamera->transform().SetRotation(transform().rotation());
}

void MirrorReflection::UpdateCameraModes(const Camera& src, Camera* dest) {
    if (!dest) return;
    dest->clearFlags = src.clearFlags;
    dest->backgroundColor = src.backgroundColor;
    if (src.clearFlags == CameraClearFlags::Skybox) {
        const auto* sky = src.GetComponent<Skybox>();
        auto* mysky = dest->GetComponent<Skybox>();
        if (mysky) {
            // A viewer without a sky material of its own switches this component off, so the sky
            // of an earlier viewer does not linger.
            if (sky && sky->material) {
                mysky->SetEnabled(true);
                mysky->material = sky->material;
            } else {
                mysky->SetEnabled(false);
            }
        }
    }
    dest->farClipPlane = src.farClipPlane;
    dest->nearClipPlane = src.nearClipPlane;
    dest->orthographic = src.orthographic;
    dest->fieldOfView = src.fieldOfView;
    dest->SetAspect(src.aspect());
    dest->orthographicSize = src.orthographicSize;
}

// Gives the water plane in the camera's space as a unit normal and a w that makes points on it
// come to 0. It uses the same offset as the mirror plane, and a sideSign of -1 would flip the side
// that is kept.
Vector4 MirrorReflection::CameraSpacePlane(const Camera& camera, const Vector3& pos, const Vector3& normal,
                                           float sideSign) const {
    const Vector3 offsetPos = pos + normal * m_ClipPlaneOffset;
    const Matrix4x4 m = camera.worldToCameraMatrix();
    const Vector3 cpos = m.MultiplyPoint(offsetPos);
    // The normal is a direction, so it must not take the matrix's translation as the point above
    // does.
    const Vector3 cnormal = m.MultiplyVector(normal).normalized() * sideSign;
    return {cnormal.x, cnormal.y, cnormal.z, -Vector3::Dot(cpos, cnormal)};
}

void MirrorReflection::CalculateObliqueMatrix(Matrix4x4& projection, const Vector4& clipPlane) {
    projection = ObliqueProjection(projection, clipPlane);
}

// Fills all sixteen entries with the reflection x - 2(dot(n, x) + w)n, which needs a normal of
// unit length. For the plane (0, 1, 0, -3) the second row is 0, -1, 0, 6, so a point at height 5
// lands at 1.
void MirrorReflection::CalculateReflectionMatrix(Matrix4x4& r, const Vector4& p) {
    r(0, 0) = 1.f - 2.f * p.x * p.x;
    r(0, 1) = -2.f * p.x * p.y;
    r(0, 2) = -2.f * p.x * p.z;
    r(0, 3) = -2.f * p.w * p.x;

    r(1, 0) = -2.f * p.y * p.x;
    r(1, 1) = 1.f - 2.f * p.y * p.y;
    r(1, 2) = -2.f * p.y * p.z;
    r(1, 3) = -2.f * p.w * p.y;

    r(2, 0) = -2.f * p.z * p.x;
    r(2, 1) = -2.f * p.z * p.y;
    r(2, 2) = 1.f - 2.f * p.z * p.z;
    r(2, 3) = -2.f * p.w * p.z;

    r(3, 0) = 0.f;
    r(3, 1) = 0.f;
    r(3, 2) = 0.f;
    r(3, 3) = 1.f;
}

// Zero gives 0, and so does NaN, as both comparisons fail.
float MirrorReflection::sgn(float a) { return a > 0.f ? 1.f : (a < 0.f ? -1.f : 0.f); }

void MirrorReflection::OnDisable() {
    if (m_ReflectionTexture) {
        m_ReflectionTexture->Release();
        m_ReflectionTexture.reset();
    }
    // Destroying the whole object takes the sky and control components with it. A later LateUpdate
    // makes the camera and texture again through CreateMirrorObjects.
    if (Camera* reflection = m_ReflectionCamera.get()) engine().Destroy(reflection->gameObject());
    m_ReflectionCamera.reset();
}

} // namespace tf
