#pragma once
// FinishShot: once a level is won, a second camera glides from the driving view to a view of the vehicle
// from its side and front, while the level complete panel is on its way.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/math/Vector3.h"

namespace tf {
class Camera;
class ChaseCam;
class VehicleFollowCamera;
} // namespace tf

namespace tf::content {

// Sits on the shot's camera object with a ChaseCam; both stay off until the HUD is asked for the level
// complete panel. The viewpoint follows the filmed vehicle, so the glide ends beside it.
class FinishShot : public Script {
public:
    Ref<VehicleFollowCamera> followCamera; // the shot starts at its view and films its target
    Ref<Camera> shotCamera;                // drawn over the driving camera during the shot
    Ref<ChaseCam> glide;
    Ref<SceneObject> viewpoint;    // where the glide goes
    Vector3 offset{6.f, 3.f, 7.f}; // of the viewpoint in the vehicle's level frame: right, up, forward, metres

    bool started() const { return started_; }

protected:
    void Update() override;

private:
    void PlaceViewpoint(const SceneObject& vehicle);

    bool started_ = false;
};

} // namespace tf::content
