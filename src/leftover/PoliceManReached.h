#pragma once
// PoliceManReached: a zone where an arriving police officer stops and plays the arrest animation.
#include "platform/engine/Script.h"

namespace tf {

// On a trigger zone: a body tagged "Police" entering it has its navigation agent disabled and its
// animator's "val" set to 1.
class PoliceManReached : public Script {
protected:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace tf
