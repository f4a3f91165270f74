#pragma once
// SetDogSpeed: a leftover scene script kept so the scenes that carry it still load; it does nothing.
#include "platform/engine/Script.h"

namespace tf {

class SetDogSpeed : public Script {};

} // namespace tf
