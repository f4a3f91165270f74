/*
 * Adds a small turn each frame, scaled by the frame time.
 */
#include "content/SpinningRotor.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/math/Quaternion.h"

namespace tf::content {

void SpinningRotor::LateUpdate() {
    // Only a drawn game shows it.
    if (engine().config().headless) return;
    // Multiplying on the right turns about the rotor's own axis, even when tilted; 900 degrees per
    // second at 60 frames is 15 a frame.
    transform().SetLocalRotation(transform().localRotation() *
                                 Quaternion::Euler(0.f, degreesPerSecond * static_cast<float>(Time::deltaTime()), 0.f));
}

} // namespace tf::content
