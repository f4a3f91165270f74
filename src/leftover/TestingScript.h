#pragma once
// TestingScript: sends its own navigation agent to where the "Enemy" object stands on the first frame.
#include "platform/engine/Script.h"

namespace tf {

class TestingScript : public Script {
protected:
    void Start() override;
};

} // namespace tf
