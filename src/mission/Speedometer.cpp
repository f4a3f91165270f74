#include "mission/Speedometer.h"

#include "platform/packages/FlyingCharacter.h"
#include "platform/packages/VehicleController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <string>

namespace tf {
namespace {

constexpr float kKmhPerMs = 3.6f;

// Speed over the ground: a fall, a bounce or a climb adds nothing the player reads as driving faster.
float GroundKmh(const Rigidbody* body) {
    if (!body) return 0.f;
    const Vector3 v = body->velocity();
    return std::sqrt(v.x * v.x + v.z * v.z) * kKmhPerMs;
}

} // namespace

float Speedometer::Read(float& fullKmh) {
    if (FlyingCharacter* robot = robot_.Get(engine())) {
        fullKmh = robot->flySpeed * kKmhPerMs;
        return GroundKmh(robot->GetComponent<Rigidbody>());
    }
    if (VehicleController* vehicle = vehicle_.Get(engine())) {
        fullKmh = vehicle->tuning.topSpeedKmh;
        return GroundKmh(vehicle->GetComponent<Rigidbody>());
    }
    fullKmh = 0.f;
    return 0.f;
}

void Speedometer::LateUpdate() {
    float fullKmh = 0.f;
    shownKmh_ = Read(fullKmh);
    if (ui::Text* text = readout.get()) {
        // The words change only with the whole number, so they are not made again every frame.
        const long whole = std::lround(shownKmh_);
        if (text != written_.get() || whole != writtenKmh_) {
            text->text = std::to_string(whole) + " km/h";
            written_ = text;
            writtenKmh_ = whole;
        }
    }
    if (ui::Image* fill = bar.get()) fill->SetFillAmount(fullKmh > 0.f ? shownKmh_ / fullKmh : 0.f);
}

} // namespace tf
