#pragma once
// TiltSteering: steering by leaning the controller rather than pressing buttons: a pad's or the device's
// accelerometer when one reports, else the pad's left stick, or the pointer held down on the driving view and
// moved left or right of the screen's centre.
#include "platform/engine/Component.h"

namespace tf {

// Reads its inputs when asked. With an accelerometer, the roll of the controller (turned clockwise, as a
// wheel, steers right) away from the roll it had when the steering was shown (the level start) steers,
// reaching full lock at fullLockDegrees. Without one the stick, when off centre, wins; otherwise while a
// pointer is held after going down on the driving view (not on an interface widget), its distance from the
// screen's vertical centre line steers, reaching full lock at fullLockReach of the half screen width.
class TiltSteering : public Behaviour {
public:
    // Share of half the screen width from the centre at which steering reaches full lock.
    float fullLockReach = 0.6f;
    // Degrees of roll from the neutral angle at which steering reaches full lock.
    float fullLockDegrees = 30.f;

    // -1 full left .. 1 full right.
    float steer() const;
    // The neutral roll, degrees, once taken (from the first sensor reading after the steering is shown).
    bool hasNeutral() const { return hasNeutral_; }
    float neutralDegrees() const { return neutral_; }

protected:
    void OnEnable() override;

private:
    mutable bool hasNeutral_ = false;
    mutable float neutral_ = 0.f;
};

} // namespace tf
