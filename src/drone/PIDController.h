#pragma once
// PIDController: single-precision PID with a clamped integral, stepped at the physics step length.
#include "platform/math/Vector3.h"

namespace tf {

// Each call advances the controller by one fixed step (Time::fixedDeltaTime()).
class PIDController {
public:
    float gain_P = 0.f; // proportional gain
    float gain_I = 0.f; // integral gain
    float gain_D = 0.f; // derivative gain

    float GetFactorFromPIDController(float error);
    // Stores the three gains, then steps.
    float GetFactorFromPIDController(float gainP, float gainI, float gainD, float error);
    // Stores gains x, y, z as P, I, D, then steps.
    float GetFactorFromPIDController(const Vector3& gains, float error);
    float CalculatePIDOutput(float error);

private:
    float error_sum = 0.f;     // running integral, kept within +-error_sumMax
    float error_sumMax = 20.f; // integral clamp
    float error_old = 0.f;     // error of the previous call
};

} // namespace tf
