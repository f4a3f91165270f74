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

} // namespace

float Speedometer::Read(float& fullKmh) {
    if (FlyingCharacter* robot = robot_.Get(engine())) {
        fullKmh = robot->flySpeed * kKmhPerMs;
        const Rigidbody* body = robot->GetComponent<Rigidbody>();
        if (!body) return 0.f;
        const Vector3 v = body->velocity();
        return std::sqrt(v.x * v.x + v.z * v.z) * kKmhPerMs;
    }
    if (VehicleController* vehicle = vehicle_.Get(engine())) {
        fullKmh = vehicle->tuning.topSpeedKmh;
        return vehicle->speedKmh();
    }
    fullKmh = 0.f;
    return 0.f;
}

void Speedometer::LateUpdate() {
    float fullKmh = 0.f;
    shownKmh_ = Read(fullKmh);
    if (ui::Text* text = readout.get()) {
        const std::string shown = std::to_string(std::lround(shownKmh_)) + " km/h";
        if (text->text != shown) text->text = shown;
    }
    if (ui::Image* fill = bar.get()) fill->SetFillAmount(fullKmh > 0.f ? shownKmh_ / fullKmh : 0.f);
}

} // namespace tf
