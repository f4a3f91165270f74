/*
 * Computes one controller step from the error, its running integral and its change since the last
 * call.
 */
#include "drone/PID.h"

namespace tf {

PID::PID(const Vector3& factors) : PID(factors.x, factors.y, factors.z) {}

PID::PID(double p, double i, double d) : pFactor(p), iFactor(i), dFactor(d) {}

double PID::Update(double setpoint, double actual, double timeFrame) {
    double error = setpoint - actual;
    integral += error * timeFrame;
    // The first call compares with a last error of 0.
    double derivative = (error - lastError) / timeFrame;
    lastError = error;
    return pFactor * error + iFactor * integral + dFactor * derivative;
}

} // namespace tf
