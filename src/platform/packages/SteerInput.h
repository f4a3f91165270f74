#pragma once
// SteerInput: a driver's steering request, -1 full left .. 1 full right, with keys that ramp in and out.
namespace tf {

// Held keys move the request towards full lock gently, so a tap steers a little; released, it returns
// quicker, and reversing first returns at that quicker rate. A pad stick off centre is followed as it is.
class SteerInput {
public:
    // Request units a second while keys are held, and back towards 0 (or through it) otherwise.
    static constexpr float kRampIn = 1.5f;
    static constexpr float kRampOut = 4.f;

    // keys: -1, 0 or 1 from the left and right actions; stick: the pad's analog steer when it steers (0 when
    // centred or when the stick is bound to something else). Returns the new request.
    float Update(float keys, float stick, float dt);
    float value() const { return value_; }
    void Reset() { value_ = 0.f; }

private:
    float value_ = 0.f;
};

} // namespace tf
