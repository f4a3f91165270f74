/*
 * Poses the camera once a frame in one of three views. Update takes the input side: it cycles the
 * view, applies zoom and orbit changes, and holds back the store write until a frame brings no
 * further change. LateUpdate then reads those settings and places the camera. The follow and orbit
 * views both pass their wanted eye through a ball cast that stops short of solid things, while the
 * cab view is fixed to the vehicle without smoothing or casts.
 */
#include "platform/packages/VehicleFollowCamera.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/input/GamepadModule.h"
#include "platform/input/Input.h"
#include "platform/math/Heading.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/packages/VehicleController.h"
#include "platform/render/MeshRenderer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/SettingsStore.h"

#include <cmath>

namespace tf {
namespace {

// Must equal the number of CameraView values: it wraps the cycle (Orbit is 2, and 3 % 3 leads back
// to Follow) and bounds the saved number.
constexpr int kViewCount = 3;
// Zoom factor per wheel notch, and per second of a fully pushed stick.
constexpr float kWheelZoom = 1.1f;
constexpr float kStickZoom = 2.f;
// Orbit degrees per second of a fully pushed stick, and per "Mouse X" / "Mouse Y" unit.
constexpr float kStickOrbit = 120.f;
constexpr float kPointerOrbit = 3.f;
// Frames between two looks at what the vehicle tows, and metres per second the view glides to a change.
constexpr int kTowCheckFrames = 15;
constexpr float kTowGlide = 2.f;
// Small props skipped by one camera cast at most.
constexpr int kPropsSkipped = 3;

} // namespace

void VehicleFollowCamera::NextView() {
    view = static_cast<CameraView>((static_cast<int>(view) + 1) % kViewCount);
    placed_ = false;
    Save();
}

void VehicleFollowCamera::Zoom(float factor) { zoom = Mathf::Clamp(zoom * factor, kMinZoom, kMaxZoom); }

void VehicleFollowCamera::Start() {
    const SettingsStore& store = engine().store();
    const int saved = store.GetInt("camera.view", 0);
    // The number is checked before the cast, because a value outside the enum would match no case
    // in LateUpdate and leave the camera unplaced.
    view = saved >= 0 && saved < kViewCount ? static_cast<CameraView>(saved) : CameraView::Follow;
    zoom = Mathf::Clamp(store.GetFloat("camera.zoom", zoom), kMinZoom, kMaxZoom);
    orbitYaw = Mathf::Repeat(store.GetFloat("camera.orbitYaw", orbitYaw), 360.f);
    orbitPitch = Mathf::Clamp(store.GetFloat("camera.orbitPitch", orbitPitch), kMinPitch, kMaxPitch);
    // A damaged value read as NaN must not stick.
    if (!std::isfinite(zoom)) zoom = 1.f;
    if (!std::isfinite(orbitYaw)) orbitYaw = 0.f;
    if (!std::isfinite(orbitPitch)) orbitPitch = 25.f;
}

void VehicleFollowCamera::Update() {
    const GamepadState* pad = GamepadModule::Current();
    if (Input::GetKeyDown(KeyCode::C) || (pad && pad->view)) NextView();
    // Each changing frame only marks the settings unsaved; the first quiet frame writes them once,
    // so a long drag does not write on every frame.
    if (ReadPlayer()) {
        unsaved_ = true;
    } else if (unsaved_) {
        Save();
    }
}

// Compares the values before and after instead of looking for input, so pushing against a limit,
// such as zooming out at 2.5, counts as no change and lets Update save.
bool VehicleFollowCamera::ReadPlayer() {
    if (view == CameraView::Cab) return false;
    const float dt = Time::unscaledDeltaTime();
    const GamepadState* pad = GamepadModule::Current();
    const float lookX = pad && pad->connected ? pad->lookX : 0.f;
    const float lookY = pad && pad->connected ? pad->lookY : 0.f;
    const float before = zoom;
    const float yawBefore = orbitYaw, pitchBefore = orbitPitch;
    // One notch of +1 multiplies the zoom by 1.1^-1, about 0.91, and a notch of -1 by 1.1, so
    // opposite notches cancel out.
    if (const float wheel = Input::mouseScrollDelta().y; wheel != 0.f) Zoom(std::pow(kWheelZoom, -wheel));
    if (view == CameraView::Follow) {
        // Powers multiply across frames, so the result does not depend on the frame rate: a full
        // push held for one second doubles the zoom however many frames it spans.
        if (lookY != 0.f) Zoom(std::pow(kStickZoom, lookY * dt));
    } else {
        float yaw = lookX * kStickOrbit * dt;
        float pitch = lookY * kStickOrbit * dt;
        if (Input::GetMouseButton(1)) {
            yaw += Input::GetAxis("Mouse X") * kPointerOrbit;
            pitch -= Input::GetAxis("Mouse Y") * kPointerOrbit;
        }
        // Yaw wraps around while pitch is clamped; staying at or below 80 degrees keeps the eye
        // from standing straight above the aim, where LookAt has no clear heading.
        orbitYaw = Mathf::Repeat(orbitYaw + yaw, 360.f);
        orbitPitch = Mathf::Clamp(orbitPitch + pitch, kMinPitch, kMaxPitch);
    }
    return zoom != before || orbitYaw != yawBefore || orbitPitch != pitchBefore;
}

void VehicleFollowCamera::Save() {
    SettingsStore& store = engine().store();
    store.SetInt("camera.view", static_cast<int>(view));
    store.SetFloat("camera.zoom", zoom);
    store.SetFloat("camera.orbitYaw", orbitYaw);
    store.SetFloat("camera.orbitPitch", orbitPitch);
    unsaved_ = false;
}

void VehicleFollowCamera::OnDisable() {
    // Disabling in the middle of an adjustment ends the updates that would have saved it, so the
    // pending change is written here.
    if (unsaved_) Save();
}

void VehicleFollowCamera::LateUpdate() {
    // The search repeats each frame while there is no target, so a vehicle that appears later is
    // still picked up.
    if (!target) {
        if (VehicleController* v = engine().FindObjectOfType<VehicleController>()) target = v->gameObject();
    }
    SceneObject* t = target.get();
    if (!t) return;
    const Transform& followed = t->transform();
    switch (view) {
    case CameraView::Follow: PlaceFollow(followed); break;
    case CameraView::Cab:
        transform().SetPosition(followed.TransformPoint(cabOffset));
        transform().SetRotation(followed.rotation());
        break;
    case CameraView::Orbit: PlaceOrbit(followed); break;
    }
}

void VehicleFollowCamera::PlaceFollow(const Transform& followed) {
    const float heading = HeadingDegrees(followed.forward(), followed.up());
    const float dt = Time::deltaTime();
    // The counter starts at 0, so the first call measures at once and later ones every 15 calls.
    // This has to come before the placement below, which copies towedTarget_ on its first frame.
    if (--framesToTowCheck_ <= 0) {
        towedTarget_ = Towed(followed);
        framesToTowCheck_ = kTowCheckFrames;
    }
    if (!placed_) {
        // The first frame puts the camera in place; after that it trails.
        pivot_ = followed.position();
        velocity_ = Vector3::zero();
        yaw_ = heading;
        towed_ = towedTarget_;
        placed_ = true;
    } else {
        towed_ = Mathf::MoveTowards(towed_, towedTarget_, kTowGlide * dt);
        pivot_ = Vector3::SmoothDamp(pivot_, followed.position(), velocity_, smoothTime, Mathf::Infinity, dt);
        // A share of the gap each frame: the camera turns the way the vehicle turned, and no further.
        const float gap = Mathf::DeltaAngle(yaw_, heading);
        // With the default damping of 0.35 s, a 90 degree gap after a 0.035 s frame leaves about
        // 81 degrees, which the next line cuts to 45. The lower bound of 0.01 prevents a division
        // by zero.
        float remaining = gap * std::exp(-dt / Mathf::Max(yawDamping, 0.01f));
        remaining = Mathf::Clamp(remaining, -maxYawLag, maxYawLag);
        yaw_ = Mathf::Repeat(heading - remaining, 360.f);
    }
    const Vector3 along = Quaternion::Euler(0.f, yaw_, 0.f) * Vector3::forward();
    // Only the sideways and up-down lag is kept: the distance behind stays fixed, so stopping or reversing
    // never brings the camera in over what the vehicle tows.
    Vector3 lag = pivot_ - followed.position();
    // Subtracts the part of the lag that lies along the view direction: with along at (0, 0, 1), a
    // lag of (1, 0, -4) becomes (1, 0, 0).
    lag = lag - along * Vector3::Dot(lag, along);
    // With the defaults and a full 2 m towed, the camera stands 8 + 6.4 = 14.4 m back and 3.5 +
    // 5.6 = 9.1 m up.
    const float back = zoomedDistance() + standBack + towBack * towed_;
    const float up = zoomedHeight() + standUp + towUp * towed_;
    const Vector3 eye = followed.position() + lag - along * back + Vector3::up() * up;
    const Vector3 aim = followed.position() + Vector3::up() * lookHeight + along * (lookAhead + towAhead * towed_);
    Transform& self = transform();
    // The cast starts above the vehicle's origin, not at the aim point ahead of it. The aim stays
    // the same even when the eye is pulled in.
    self.SetPosition(Unblocked(*followed.gameObject(), followed.position() + Vector3::up() * lookHeight, eye));
    self.LookAt(aim);
}

// Casts a ball from the pivot towards the eye and restarts beyond each small prop. It returns the
// eye itself when the way is free, otherwise the ball's centre at the blocking hit.
Vector3 VehicleFollowCamera::Unblocked(const SceneObject& followed, const Vector3& pivot, const Vector3& eye) const {
    const Vector3 toEye = eye - pivot;
    const float length = toEye.magnitude();
    // Guards the division below: an eye on the pivot has no direction.
    if (length < 1e-3f) return eye;
    const Vector3 direction = toEye / length;
    const Rigidbody* own = followed.GetComponent<Rigidbody>();
    PhysicsWorld& world = PhysicsWorld::Of(engine());
    float from = 0.f;
    for (int skipped = 0;; ++skipped) {
        RaycastHit hit;
        if (!world.SphereCast(pivot + direction * from, clearance, direction, hit, length - from,
                              Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore, own))
            return eye;
        // Only the ground-plane sides decide what is small, so a tall thin pole still counts. A
        // hit without a collider is treated as blocking.
        const Vector3 size = hit.collider ? hit.collider->bounds().size() : Vector3::zero();
        const bool small = hit.collider && Mathf::Max(size.x, size.z) <= smallProp;
        // A fourth hit blocks even when it is small, which bounds the loop. The hit distance
        // counts from the shifted start, so from is added to measure it from the pivot.
        if (!small || skipped == kPropsSkipped) return pivot + direction * (from + hit.distance);
        // Past the prop and on: its widest diagonal, plus the ball.
        from += hit.distance + size.magnitude() + 2.f * clearance;
        if (from >= length) return eye;
    }
}

// Finds the rearmost enabled renderer by its origin in the vehicle's space, where behind means
// negative z. An origin at z = -4 reaches 4 m, giving 1.5 m beyond ownReach; one at -6 is capped
// at 2.
float VehicleFollowCamera::Towed(const Transform& followed) const {
    float reach = 0.f;
    for (const MeshRenderer* part : followed.gameObject()->GetComponentsInChildren<MeshRenderer>())
        if (part->enabled()) reach = Mathf::Max(reach, -followed.InverseTransformPoint(part->transform().position()).z);
    return Mathf::Clamp(reach - ownReach, 0.f, maxTowed);
}

void VehicleFollowCamera::PlaceOrbit(const Transform& followed) {
    const Vector3 aim = followed.position() + Vector3::up() * lookHeight;
    // The angles are relative to the world, so the camera does not swing round when the vehicle
    // turns. Only the zoomed distance matters here: 8 m at 25 degrees puts the eye about 3.4 m
    // above the aim.
    const Vector3 back = Quaternion::Euler(orbitPitch, orbitYaw, 0.f) * Vector3::back();
    transform().SetPosition(Unblocked(*followed.gameObject(), aim, aim + back * zoomedDistance()));
    transform().LookAt(aim);
    // Back in the follow view the camera trails in from here.
    placed_ = true;
    pivot_ = followed.position();
    yaw_ = orbitYaw;
    velocity_ = Vector3::zero();
}

} // namespace tf
