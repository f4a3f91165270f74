#pragma once
// MirrorReflection: a live planar reflection for a flat water surface: a second camera mirrors the main camera
// in the surface, clips what lies below it and draws into a shared texture that the water material samples.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector4.h"
#include "platform/render/Camera.h"

#include <memory>
#include <optional>

namespace tf {

class Material;
class RenderTexture;

// The surface normal is this object's up axis. The water material gets "_Alpha", "_ReflectionTex" and
// "_ProjMatrix", and its shader's level of detail picks the variant: 250 reflecting and transparent,
// 200 reflecting, 150 transparent, 100 plain. The reflection camera draws only while the water is in view,
// and only the part of the picture the water covers.
class MirrorReflection : public Script {
public:
    // Layers the reflection shows; the water's own layer (4) is always left out.
    int m_ReflectLayers = -1;
    std::shared_ptr<Material> oceanMaterial; // the renderer's shared material when not set
    Ref<Camera> cam;                         // the camera mirrored; the main camera when not set (see Shown)
    bool enableMirrorReflection = true;
    float alpha = 1.f; // water opacity, kept in [0, 1]

    static constexpr int kWaterLayer = 4;
    static constexpr int kReflectingLOD = 200;
    static constexpr int kPlainLOD = 100;
    static constexpr int kTransparentLOD = 50; // added to either while alpha is below 1

    // The scene's mirror, looked up once and kept while it lives.
    static MirrorReflection* instance();
    // Works the reflection out in a headless engine too (which draws nothing, so skips it otherwise).
    static inline bool followWhenHeadless = false;

    // Makes the shared texture and this mirror's camera when missing, and lines the camera up with currentCamera.
    void CreateMirrorObjects(Camera& currentCamera, Camera*& reflectionCamera);
    // Copies clearing, sky, clip distances and lens from src to dest.
    static void UpdateCameraModes(const Camera& src, Camera* dest);
    // The surface plane in cam's space, pushed m_ClipPlaneOffset along the normal; sideSign flips its facing.
    Vector4 CameraSpacePlane(const Camera& cam, const Vector3& pos, const Vector3& normal, float sideSign) const;
    // Replaces projection's near plane by clipPlane (camera space).
    static void CalculateObliqueMatrix(Matrix4x4& projection, const Vector4& clipPlane);
    // The reflection in plane (normal xyz, offset w).
    static void CalculateReflectionMatrix(Matrix4x4& reflectionMat, const Vector4& plane);
    static float sgn(float a);

    // This mirror's camera, nullptr until made.
    Camera* reflectionCamera() const { return m_ReflectionCamera.get(); }
    // The picture shared by every mirror, nullptr until one makes it.
    static const std::shared_ptr<RenderTexture>& reflectionTexture() { return m_ReflectionTexture; }
    static void ResetStatics();

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    // The camera the player sees the water through: camera, unless a screen camera drawn after it covers the
    // whole window this frame (a fly-by shot over the level), which is then mirrored instead.
    static Camera* Shown(Camera* camera);
    // The mirrored view of this frame: the reflection camera's matrices and the water's projection.
    void UpdateReflection(Camera& current, Camera& reflection);
    // The part of viewer's picture (0..1) this object's drawn surface may cover: none when it is out of view,
    // the whole picture without a renderer.
    std::optional<ViewportRect> SurfacePart(const Camera& viewer) const;

    int m_TextureSize = 512;
    float m_ClipPlaneOffset = 0.1f;
    Ref<Camera> m_ReflectionCamera;
    static inline std::shared_ptr<RenderTexture> m_ReflectionTexture;
    static inline Ref<MirrorReflection> _instance;
};

} // namespace tf
