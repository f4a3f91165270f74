#pragma once
// VehicleFollowCamera: the player's camera on a vehicle: trailing it behind and above, from the cab, or
// orbiting it freely.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/math/Vector3.h"

namespace tf {

// The views the camera cycles through with C or the pad's Y.
enum class CameraView { Follow, Cab, Orbit };

// Moves its own object in LateUpdate (after the vehicle has moved). The follow view trails the vehicle's
// position and turns after its heading with damping, so it never turns further or faster than the vehicle did,
// and aims a little ahead of it; anything solid between the vehicle and the camera pulls the camera in front
// of it. The wheel and the pad's right stick
// (pulled back: out) zoom the follow and orbit views; in the orbit view the right stick, or the pointer
// dragged with the right button, turns the camera around the vehicle. The view, the zoom and the orbit angles
// are kept in the settings store ("camera.view", "camera.zoom", "camera.orbitYaw", "camera.orbitPitch"),
// saved once the player stops adjusting them.
class VehicleFollowCamera : public Script {
public:
    static constexpr float kMinZoom = 0.5f;
    static constexpr float kMaxZoom = 2.5f;
    static constexpr float kMinPitch = 5.f;
    static constexpr float kMaxPitch = 80.f;

    // The vehicle followed; the first enabled VehicleController's object when left empty.
    Ref<SceneObject> target;
    // Metres behind the vehicle, along its heading on the ground (default 8), before the player's zoom.
    float distance = 8.f;
    // Metres above the vehicle (default 3.5), before the player's zoom.
    float height = 3.5f;
    // The camera aims this far above the vehicle's origin, metres (default 1).
    float lookHeight = 1.f;
    // Seconds the camera takes to catch up, roughly (default 0.3).
    float smoothTime = 0.3f;
    // Seconds the follow view's heading takes to close about two thirds of a turn (default 0.35), and the most
    // it may lag behind the vehicle's heading, degrees (default 45).
    float yawDamping = 0.35f;
    float maxYawLag = 45.f;
    // The follow view aims this far ahead of the vehicle along its heading, metres (default 3).
    float lookAhead = 3.f;
    // Metres the follow view stands further back and higher than distance and height, at every speed: the room
    // a moving vehicle opens up, kept when it stops so the view never dives in. Zoom and boosts act on
    // distance and height alone.
    float standBack = 0.f;
    float standUp = 0.f;
    // Radius of the ball cast from the vehicle towards the camera: the camera keeps this clear of walls.
    float clearance = 0.3f;
    // Solid things at most this wide on the ground, metres (posts, poles, signs), do not pull the camera in:
    // it would jump in and out as they pass.
    float smallProp = 1.f;
    // Parts shown further back than this behind the vehicle's origin, metres, are something it tows (a hitched
    // machine, a trolley); each metre they reach beyond it moves the follow view back, up and its aim further
    // ahead by these amounts, up to maxTowed metres, so the towed part stays low in the picture.
    float ownReach = 2.5f;
    float towBack = 3.2f;
    float towUp = 2.8f;
    float towAhead = 3.f;
    float maxTowed = 2.f;
    // The player's zoom: distance and height are multiplied by it (kMinZoom..kMaxZoom).
    float zoom = 1.f;
    CameraView view = CameraView::Follow;
    // The eye in the vehicle's own space for the cab view, metres: well left of centre, so the exhaust stack on the
    // right of the bonnet stands aside instead of in the middle of the view.
    Vector3 cabOffset{-0.5f, 2.35f, 0.3f};
    // Orbit view: degrees about up in the world (0 looks along +z) and above the horizon.
    float orbitYaw = 0.f;
    float orbitPitch = 25.f;

    // The next view: follow, cab, orbit, follow ...; saved at once.
    void NextView();
    // Multiplies the zoom by factor, kept within its range.
    void Zoom(float factor);
    // Metres the follow view keeps behind / above the vehicle, zoom applied.
    float zoomedDistance() const { return distance * zoom; }
    float zoomedHeight() const { return height * zoom; }

protected:
    // Reads the saved view, zoom and orbit angles.
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    // Applies the player's wheel, pad and pointer; true when anything changed.
    bool ReadPlayer();
    void Save();
    void PlaceFollow(const Transform& followed);
    void PlaceOrbit(const Transform& followed);
    // The wanted eye moved towards the vehicle's pivot until nothing solid (small props aside) lies between them.
    Vector3 Unblocked(const SceneObject& followed, const Vector3& pivot, const Vector3& eye) const;
    // Metres the vehicle's shown parts reach back beyond ownReach, up to maxTowed.
    float Towed(const Transform& followed) const;

    // Follow view: the trailing point on the vehicle, and the damped heading in degrees.
    Vector3 pivot_;
    float yaw_ = 0.f;
    Vector3 velocity_;
    // What is towed, measured every few frames, and the share of it the view has glided to.
    float towedTarget_ = 0.f;
    float towed_ = 0.f;
    int framesToTowCheck_ = 0;
    bool placed_ = false;
    bool unsaved_ = false;
};

} // namespace tf
