#include "leftover/DogRotationLevlScript.h"

#include "platform/engine/Time.h"
#include "platform/math/Quaternion.h"

namespace tf {

void DogRotationLevlScript::OnEnable() { StartCoroutine(Rotate(kTurnSeconds)); }

Routine DogRotationLevlScript::Rotate(float duration) {
    const Quaternion start = transform().localRotation();
    for (;;) {
        float elapsed = 0.f;
        while (elapsed < duration) {
            elapsed += Time::deltaTime();
            transform().SetLocalRotation(Quaternion::AngleAxis(elapsed / duration * 360.f, Vector3::up()) * start);
            co_await NextFrame{};
        }
        // Back on the exact start before the next turn, so the heading does not creep.
        transform().SetLocalRotation(start);
    }
}

} // namespace tf
