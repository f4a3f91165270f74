/*
 * Steps a PID by the fixed physics step; the overloads store gains first and then share one
 * calculation and one error history.
 */
#include "drone/PIDController.h"

#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"

namespace tf {

float PIDController::GetFactorFromPIDController(float error) { return CalculatePIDOutput(error); }

float PIDController::GetFactorFromPIDController(float gainP, float gainI, float gainD, float error) {
    gain_P = gainP;
    gain_I = gainI;
    gain_D = gainD;
    return CalculatePIDOutput(error);
}

float PIDController::GetFactorFromPIDController(const Vector3& gains, float error) {
    return GetFactorFromPIDController(gains.x, gains.y, gains.z, error);
}

float PIDController::CalculatePIDOutput(float error) {
    float dt = Time::fixedDeltaTime();
    // Clamping the stored sum bounds the integral: an error of 10 at 0.02 s steps adds 0.2 per
    // call and stops at 20.
    error_sum = Mathf::Clamp(error_sum + dt * error, -error_sumMax, error_sumMax);
    float derivative = (error - error_old) / dt;
    error_old = error;
    return gain_P * error + gain_I * error_sum + gain_D * derivative;
}

} // namespace tf
