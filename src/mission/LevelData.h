#pragma once
// LevelData: marks the root of a level template that the level spawner copies into the scene.
#include "platform/engine/Script.h"

namespace tf {

class LevelData : public Script {};

} // namespace tf
