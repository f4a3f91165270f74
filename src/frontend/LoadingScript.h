#pragma once
// LoadingScript: a loading panel that hides itself a set time after it first shows.
#include "platform/engine/Script.h"

namespace tf {

class LoadingScript : public Script {
public:
    float time = 1.f; // seconds of game time before the panel hides

    // Hides this script's own object.
    void False();

protected:
    void Start() override;
};

} // namespace tf
