/*
 * Moves the fork from the shared slider value that SliderHandler holds. Update turns the value
 * into a direction and Lift applies it, clamped to the travel range.
 */
#include "mission/ForkLifter.h"

#include "core/SceneAccess.h"
#include "mission/SliderHandler.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"

namespace tf {
namespace {

constexpr float kThreshold = 0.4f;
constexpr float kSpeed = 0.03f; // local height per second
constexpr float kLowest = -0.1f;
constexpr float kHighest = 0.1f;
constexpr float kForkDepth = 0.1238635f;

} // namespace

void ForkLifter::Start() { SetShown(slider, true); }

void ForkLifter::Update() {
    // Values from -0.4 to 0.4 inclusive leave the fork where it is.
    if (SliderHandler::Slider7Val > kThreshold) Lift(kSpeed);
    if (SliderHandler::Slider7Val < -kThreshold) Lift(-kSpeed);
}

void ForkLifter::OnTriggerExit(Collider& other) {
    if (other.gameObject()->CompareTag("park")) ispark = false;
}

void ForkLifter::Lift(float speed) {
    SceneObject* fork = FrontLifter.get();
    if (!fork) return;
    // Scaled by frame time, so the full travel of 0.2 takes about 6.7 s at 0.03 a second.
    const float height =
        Mathf::Clamp(fork->transform().localPosition().y + Time::deltaTime() * speed, kLowest, kHighest);
    // Sideways offset and depth are rewritten on every move, so only the height can vary.
    fork->transform().SetLocalPosition({0.f, height, kForkDepth});
}

} // namespace tf
