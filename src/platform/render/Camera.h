#pragma once
// Camera: a view of the scene, drawn to the screen or into a render texture, in depth order.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector4.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tf {

class RenderTexture;

// What a camera does to its target before drawing.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A part of the target in 0..1 units, origin bottom-left.
struct ViewportRect {
    float x = 0.f, y = 0.f, width = 1.f, height = 1.f;
};

// Screen points are pixels of the camera's target with the origin at the bottom-left; z is the distance
// in front of the camera in metres. The view matrix turns the left-handed world into a right-handed
// camera space looking down -z, so the projection is the usual GL one.
class Camera : public Behaviour {
public:
    ~Camera() override;

    float depth = 0.f; // cameras draw from low to high depth
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 0.f};
    int cullingMask = -1;        // bit per layer; -1 draws every layer
    float fieldOfView = 60.f;    // vertical, degrees
    float nearClipPlane = 0.3f;  // metres
    float farClipPlane = 1000.f; // metres
    bool orthographic = false;
    float orthographicSize = 5.f; // half the view height in metres, orthographic only
    ViewportRect rect;
    // Draws into this texture instead of the screen when set.
    std::shared_ptr<RenderTexture> targetTexture;

    // Width over height: the pixel rectangle's, unless set.
    float aspect() const;
    void SetAspect(float aspect) { aspectOverride_ = aspect; }
    void ResetAspect() { aspectOverride_.reset(); }

    // From the transform (position and rotation; scale ignored), unless set.
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }
    void SetWorldToCameraMatrix(const Matrix4x4& m) { viewOverride_ = m; }
    void ResetWorldToCameraMatrix() { viewOverride_.reset(); }
    // From field of view (or orthographic size), aspect and clip planes, unless set.
    Matrix4x4 projectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& m) { projectionOverride_ = m; }
    void ResetProjectionMatrix() { projectionOverride_.reset(); }
    // The projection with its near plane replaced by clipPlane (camera space: normal xyz, offset w);
    // what lies on the negative side of the plane is clipped.
    Matrix4x4 CalculateObliqueMatrix(const Vector4& clipPlane) const;

    // Only this part of the camera's rectangle is drawn (0..1 of it, origin bottom-left): the rest of the
    // target keeps what it had, and objects that cannot show inside the part are skipped.
    const std::optional<ViewportRect>& drawnPart() const { return drawnPart_; }
    void SetDrawnPart(const ViewportRect& part) { drawnPart_ = part; }
    void ResetDrawnPart() { drawnPart_.reset(); }

    // Pixel rectangle on the target (origin bottom-left).
    ViewportRect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // x, y in 0..1 over the pixel rectangle, z the distance in front.
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    // Starts on the near plane.
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;

    // Runs pre before this camera draws and post after, while owner lives.
    void AddRenderCallbacks(const Object& owner, std::function<void()> pre, std::function<void()> post);
    // For the renderer: the callbacks of live owners.
    void RunPreRender();
    void RunPostRender();

    // Draws this camera now, also when it is disabled (windowed only; nothing happens headless).
    void Render();

    // The first enabled camera tagged "MainCamera" of the current engine, nullptr when none.
    static Camera* main();
    // Enabled cameras on active objects of the current engine, in enable order.
    static std::vector<Camera*> allCameras();
    // The camera being drawn, nullptr outside drawing.
    static Camera* current();
    static void SetCurrent(Camera* camera);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Callbacks {
        InstanceId owner;
        std::function<void()> pre;
        std::function<void()> post;
    };
    // Camera-space points on the near and far planes under a viewport point.
    void ViewportToViewSpace(float vx, float vy, Vector3& nearPoint, Vector3& farPoint) const;

    std::optional<float> aspectOverride_;
    std::optional<Matrix4x4> viewOverride_;
    std::optional<Matrix4x4> projectionOverride_;
    std::optional<ViewportRect> drawnPart_;
    std::vector<Callbacks> callbacks_;
};

} // namespace tf
