#pragma once
// CamWayPointController: a stop of the cinematic fly-by camera: when the camera reaches it, it is sent on to
// the next stop over the navigation mesh, or hidden at the last one.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

namespace tf {

class CamWayPointController : public Script {
public:
    static constexpr const char* kCinematicTag = "CinematicCam";

    Ref<SceneObject> cinematicCam;         // the fly-by camera (tagged "CinematicCam", with a navigation agent)
    Ref<SceneObject> nextDestinationPoint; // where the camera goes from here
    bool isLastDestination = false;        // this stop ends the fly-by

protected:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};

} // namespace tf
