#pragma once
// ScaleAnimHand: a placeholder the scenes carry on the pointing hand of a hint; it has no behaviour of its own.
#include "platform/engine/Script.h"

namespace tf {

class ScaleAnimHand : public Script {};

} // namespace tf
