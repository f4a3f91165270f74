#pragma once
// ScaleAnim: a placeholder the scenes carry on animated props; it has no behaviour of its own.
#include "platform/engine/Script.h"

namespace tf {

class ScaleAnim : public Script {};

} // namespace tf
