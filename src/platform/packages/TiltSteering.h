#pragma once
// TiltSteering: steering by leaning the controller rather than pressing buttons: the pad's left stick, or on
// the desktop the pointer held down on the driving view and moved left or right of the screen's centre.
#include "platform/engine/Component.h"

namespace tf {

// Reads its inputs when asked, so it holds nothing between frames. The stick, when off centre, wins; otherwise
// while the left pointer button is held after going down on the driving view (not on an interface widget),
// the pointer's distance from the screen's vertical centre line steers, reaching full lock at fullLockReach
// of the half screen width.
class TiltSteering : public Behaviour {
public:
    // Share of half the screen width from the centre at which steering reaches full lock.
    float fullLockReach = 0.6f;

    // -1 full left .. 1 full right.
    float steer() const;
};

} // namespace tf
