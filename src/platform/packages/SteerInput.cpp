/*
 * Keeps one steering value between calls: a non-zero stick replaces it at once, while keys move it
 * by a rate times dt.
 */
#include "platform/packages/SteerInput.h"

#include "platform/math/Mathf.h"

namespace tf {

float SteerInput::Update(float keys, float stick, float dt) {
    if (stick != 0.f) {
        value_ = Mathf::Clamp(stick, -1.f, 1.f);
        return value_;
    }
    keys = Mathf::Clamp(keys, -1.f, 1.f);
    // At 0.6 with keys at -1 the product is negative, so the value first runs back to 0.
    const bool easing = keys != 0.f && value_ * keys >= 0.f;
    value_ = Mathf::MoveTowards(value_, easing ? keys : 0.f, (easing ? kRampIn : kRampOut) * dt);
    return value_;
}

} // namespace tf
