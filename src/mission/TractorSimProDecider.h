#pragma once
// TractorSimProDecider: shows the standard or pro machine the player chose, or the chosen tractor where no machine is
// used.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

#include <vector>

namespace tf {

class TractorSimProDecider : public Script {
public:
    std::vector<Ref<SceneObject>> Tractor; // 0 standard machine, 1 pro machine
    Ref<SceneObject> YellowOne;            // tractor of vehicle index 0 in the levels without a machine
    Ref<SceneObject> RedOne;               // the other tractor

protected:
    void OnEnable() override;
};

} // namespace tf
