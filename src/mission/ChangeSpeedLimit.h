#pragma once
// ChangeSpeedLimit: a zone's speed limit for the scene to read, and objects it can clear away.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

#include <vector>

namespace tf {

class ChangeSpeedLimit : public Script {
public:
    int limit = 0;
    std::vector<Ref<SceneObject>> Objects;

    int GetSpeedLimit() const { return limit; }
    // Removes every object of Objects from the scene.
    void HideObjects();
};

} // namespace tf
