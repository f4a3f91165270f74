#pragma once
// ChaseCam: glides its camera to one of a list of viewpoints and keeps it aimed at that viewpoint's aim point.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/math/Vector3.h"

#include <vector>

namespace tf {

// Viewpoint i is CamPositions[i] with LookAtPositions[i]; the scene's buttons step through them.
class ChaseCam : public Script {
public:
    int Cam_Number = 0;                            // current viewpoint
    Ref<SceneObject> LookAt;                       // aim point
    Ref<SceneObject> MoveTo;                       // where the camera glides to
    std::vector<Ref<SceneObject>> LookAtPositions; // aim point of each viewpoint
    std::vector<Ref<SceneObject>> CamPositions;    // position of each viewpoint
    Ref<SceneObject> RollTo;                       // optional: its up direction sets the camera's roll
    float ChaseTime = 0.5f;                        // smoothing time of the glide, seconds
    Vector3 mLastPos;                              // kept for the scene; not read
    Vector3 mVelocity;                             // carried by the glide, so a change of viewpoint stays smooth
    Vector3 mRollVelocity;                         // carried by the roll smoothing

    void CameraToStartPoint();
    // Next viewpoint, wrapping to the first after the last.
    void CameraChangeNext();
    // Previous viewpoint; stays on the first.
    void CameraChangeBack();

protected:
    void LateUpdate() override;

private:
    void TakeViewpoint(int index);
};

} // namespace tf
