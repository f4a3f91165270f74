#pragma once
// CameraShot: a short camera move played each time its object is shown: it glides from one point to another
// while looking at a focus, then raises its end event, as the end event of a camera animation would.
#include "platform/engine/Script.h"
#include "platform/math/Vector3.h"

#include <functional>

namespace tf::content {

class CameraShot : public Script {
public:
    Vector3 from;                // world position at the start of the shot
    Vector3 to;                  // world position at its end
    Vector3 focus;               // world point the camera looks at throughout
    float seconds = 2.f;         // length of the shot, game time
    std::function<void()> onEnd; // the shot's end event

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Place(float t);

    float elapsed_ = 0.f;
    bool playing_ = false;
};

} // namespace tf::content
