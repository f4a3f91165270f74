#pragma once
// OnceTimeInGame: a first-time-only object of the menu; hides itself whenever enabled once the player has
// been through a level and back home.
#include "platform/engine/Script.h"

namespace tf {

class OnceTimeInGame : public Script {
protected:
    void OnEnable() override;
};

} // namespace tf
