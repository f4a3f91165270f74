#pragma once
// PID: double-precision proportional-integral-derivative controller, one per controlled axis of the drone.
#include "platform/math/Vector3.h"

namespace tf {

// Keeps its own integral and last error for its whole life; no clamps, the caller limits the output.
// The step passed to Update must be positive.
class PID {
public:
    double pFactor = 0.0; // proportional gain
    double iFactor = 0.0; // integral gain
    double dFactor = 0.0; // derivative gain

    PID() = default;
    // Gains from a vector: x proportional, y integral, z derivative.
    explicit PID(const Vector3& factors);
    PID(double pFactor, double iFactor, double dFactor);

    // Output for error = setpoint - actual over a step of timeFrame seconds.
    double Update(double setpoint, double actual, double timeFrame);

private:
    double integral = 0.0;  // running sum of error x step
    double lastError = 0.0; // error of the previous call
};

} // namespace tf
