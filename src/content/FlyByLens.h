#pragma once
// FlyByLens: the fly-by's camera under the dolly that the stops send over the farm: it keeps the dolly's
// ground track, sinks from high over the farm to the driving camera's height, and turns its aim from the farm
// to the vehicle over the flight.
#include "platform/engine/Script.h"
#include "platform/math/Vector3.h"

namespace tf::content {

class FlyByLens : public Script {
public:
    float startHeight = 28.f; // metres above the ground at the start
    float endHeight = 3.2f;   // and at the end, beside the vehicle
    Vector3 firstFocus;       // world point looked at first (the level's field)
    Vector3 lastFocus;        // world point looked at last (just ahead of the vehicle)
    float seconds = 5.5f;     // flight time the sinking and turning are spread over

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Place();

    float elapsed_ = 0.f;
};

} // namespace tf::content
