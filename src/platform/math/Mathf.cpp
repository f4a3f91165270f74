/*
 * Steps a value towards a target with a damped spring whose speed the caller keeps and passes back
 * on each call; the angle version picks the nearest equivalent target and then runs the scalar
 * one.
 */
#include "platform/math/Mathf.h"

namespace tf::Mathf {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * deltaTime;
    // Rational approximation of exp(-x), the decay over this step.
    float k = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float maxChange = std::max(0.f, maxSpeed * smoothTime);
    float change = Clamp(current - target, -maxChange, maxChange);
    float limitedTarget = current - change;
    float tmp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * tmp) * k;
    float out = limitedTarget + (change + tmp) * k;
    // Landing past the target stops there; standing at the target is not an overshoot.
    if ((target - current) * (out - target) > 0.f) {
        out = target;
        velocity = 0.f;
    }
    return out;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // From 350 towards 10 the difference is +20, so the target becomes 370 and the result may
    // leave [0, 360).
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

} // namespace tf::Mathf
