#pragma once
// LevelItems: marks the props of a level template; it has no behaviour of its own.
#include "platform/engine/Script.h"

namespace tf {

class LevelItems : public Script {};

} // namespace tf
