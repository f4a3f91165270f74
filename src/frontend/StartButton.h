#pragma once
// StartButton: a first-time-only object of the menu; hidden on its first frame once the player has been
// through a level and back home.
#include "platform/engine/Script.h"

namespace tf {

class StartButton : public Script {
protected:
    void Start() override;
};

} // namespace tf
