/*
 * Measures each frame's forward movement and turns the reel by the matching angle.
 */
#include "content/TurningReel.h"

#include "platform/engine/Engine.h"
#include "platform/math/Quaternion.h"

#include <algorithm>

namespace tf::content {

float TurningReel::TurnFor(float metres) const {
    // Arc length over radius gives radians, then degrees: 1 m at the default values is 1.25 / 0.5
    // = 2.5 radians, about 143 degrees.
    return std::max(metres, 0.f) * overspeed / radius * 180.f / 3.14159265f;
}

// Starting from the current place keeps a move made while disabled from counting as a turn.
void TurningReel::OnEnable() { last_ = transform().position(); }

void TurningReel::LateUpdate() {
    const Vector3 now = transform().position();
    // The reel's own forward axis turns with it, so the direction of travel is taken from the
    // parent.
    Transform* head = transform().parent();
    const Vector3 ahead = head ? head->forward() : transform().forward();
    const float moved = Vector3::Dot(now - last_, ahead);
    last_ = now;
    const float turn = TurnFor(moved);
    if (turn > 0.f) transform().SetLocalRotation(transform().localRotation() * Quaternion::Euler(turn, 0.f, 0.f));
}

} // namespace tf::content
