#include "content/FlyByLens.h"

#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"

namespace tf::content {
namespace {

// How much sooner than the flight the aim has turned to the vehicle.
constexpr float kTurnPace = 1.6f;

} // namespace

void FlyByLens::OnEnable() {
    elapsed_ = 0.f;
    Place();
}

void FlyByLens::LateUpdate() {
    elapsed_ += Time::deltaTime();
    Place();
}

void FlyByLens::Place() {
    const float t = seconds > 0.f ? Mathf::Clamp01(elapsed_ / seconds) : 1.f;
    // The aim comes round to the vehicle early, the height goes mostly at the end, so the camera looks ahead
    // over the yard rather than down at the ground it passes over.
    const float sink = Mathf::SmoothStep(0.f, 1.f, t);
    const float turn = Mathf::SmoothStep(0.f, 1.f, t * kTurnPace);
    const Transform* dolly = transform().parent();
    const Vector3 track = dolly ? dolly->position() : transform().position();
    transform().SetPosition({track.x, Mathf::Lerp(startHeight, endHeight, sink * sink), track.z});
    transform().LookAt(Vector3::Lerp(firstFocus, lastFocus, turn));
}

} // namespace tf::content
