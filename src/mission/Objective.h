#pragma once
// The records of a level's objective chain, set in the scene: objectives in order, each with its objects.
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

#include <cstdint>
#include <vector>

namespace tf {

// Kind of an objective; only Kill changes how the chain moves on.
enum class ObjectiveTypes : std::int32_t { Secure = 0, Kill = 1, Rescue = 2 };

// An object switched on while its objective is current.
struct AssociatedObject {
    bool DisableOnNext = false; // hidden again when the chain moves past the objective
    Ref<SceneObject> AObject;
};

// One step of the chain.
struct Objective {
    ObjectiveTypes type = ObjectiveTypes::Secure;
    std::vector<AssociatedObject> AsociatedObjects;
};

// One level's chain.
struct Level {
    std::vector<Objective> All;
};

} // namespace tf
