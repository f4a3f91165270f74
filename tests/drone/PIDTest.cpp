/*
 * Pins the arithmetic of two controllers. PID gets setpoint, actual value and step with each call
 * and works in double; PIDController gets the error itself, works in float and takes its step from
 * the fixed physics time. Both carry an integral and the last error between calls, so results
 * depend on call order and each test starts with a new object. Only PIDController's integral is
 * shown to stop, at 20.
 */
#include "drone/PID.h"
#include "drone/PIDController.h"

#include "common/EngineFixture.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

struct PidCall {
    double setpoint, actual, step, expected;
};

struct PidCase {
    const char* name;
    double p, i, d;
    std::vector<PidCall> calls;
};

class PIDCases : public ::testing::TestWithParam<PidCase> {};

TEST_P(PIDCases, ReturnsExpectedOutputPerCall) {
    const PidCase& c = GetParam();
    PID pid(c.p, c.i, c.d);
    // One PID serves all calls of a case, so each expected value includes what earlier calls left
    // behind.
    for (size_t n = 0; n < c.calls.size(); ++n) {
        const PidCall& call = c.calls[n];
        EXPECT_NEAR(pid.Update(call.setpoint, call.actual, call.step), call.expected, 1e-9) << "call " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(
    PID, PIDCases,
    ::testing::Values(PidCase{"Proportional", 1, 0, 0, {{5, 2, 0.02, 3}, {-1, 4, 0.5, -5}, {0, 0, 1, 0}}},
                      PidCase{"IntegralAccumulates", 0, 1, 0, {{2, 0, 0.5, 1}, {2, 0, 0.5, 2}, {0, 1, 0.5, 1.5}}},
                      // The first derivative is taken against a last error of 0.
                      PidCase{"DerivativeFromZero", 0, 0, 1, {{3, 0, 0.1, 30}, {3, 0, 0.1, 0}, {0, 0, 0.1, -30}}},
                      PidCase{"AllThree", 2, 1, 0.5, {{1, 0, 0.5, 2 + 0.5 + 1}, {1, 0.5, 0.5, 1 + 0.75 - 0.5}}}),
    [](const auto& shown) { return std::string(shown.param.name); });

TEST(PIDTest, VectorConstructorMapsXYZToPID) {
    PID pid(Vector3(1.5f, 0.25f, 2.f));
    // These values are exact in float, so widening them to double loses nothing.
    EXPECT_DOUBLE_EQ(pid.pFactor, 1.5);
    EXPECT_DOUBLE_EQ(pid.iFactor, 0.25);
    EXPECT_DOUBLE_EQ(pid.dFactor, 2.0);
}

TEST(PIDTest, IntegralIsNotClamped) {
    PID pid(0, 1, 0);
    double out = 0;
    for (int n = 0; n < 100; ++n) out = pid.Update(1, 0, 1);
    EXPECT_DOUBLE_EQ(out, 100.0);
}

class PIDControllerTest : public test::EngineFixture {};

TEST_F(PIDControllerTest, IntegralStopsGrowingAtTwenty) {
    Time::SetFixedDeltaTime(0.5f);
    PIDController pid;
    pid.gain_I = 1.f;
    float out = 0.f;
    // Each call adds 1 * 0.5, so 39 calls reach 19.5, one short of the limit.
    for (int n = 0; n < 39; ++n) out = pid.CalculatePIDOutput(1.f);
    EXPECT_FLOAT_EQ(out, 19.5f);
    EXPECT_FLOAT_EQ(pid.CalculatePIDOutput(1.f), 20.f);
    // An unclamped sum would be 20.5 here, and the next call would then give 20 instead of 19.5.
    EXPECT_FLOAT_EQ(pid.CalculatePIDOutput(1.f), 20.f);
    // Negative error unwinds from the clamp at once rather than from the unclamped sum.
    EXPECT_FLOAT_EQ(pid.CalculatePIDOutput(-1.f), 19.5f);
}

TEST_F(PIDControllerTest, GainOverloadsStoreGainsAndUseThePhysicsStep) {
    PIDController pid;
    // dt 0.02: P 2*1 + I 1*0.02 + D 0.1*(1-0)/0.02
    EXPECT_FLOAT_EQ(pid.GetFactorFromPIDController(2.f, 1.f, 0.1f, 1.f), 2.f + 0.02f + 5.f);
    EXPECT_FLOAT_EQ(pid.gain_P, 2.f);
    EXPECT_FLOAT_EQ(pid.gain_I, 1.f);
    EXPECT_FLOAT_EQ(pid.gain_D, 0.1f);
    // Same error again: no derivative, integral 0.04.
    EXPECT_FLOAT_EQ(pid.GetFactorFromPIDController(1.f), 2.f + 0.04f);
    EXPECT_FLOAT_EQ(pid.GetFactorFromPIDController(Vector3(0.f, 0.f, 1.f), 0.f), -1.f / 0.02f);
    EXPECT_FLOAT_EQ(pid.gain_P, 0.f);
}

} // namespace
} // namespace tf
