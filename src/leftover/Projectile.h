#pragma once
// Projectile: marks a thrown or dropped object of a chase scene; it has no behaviour of its own.
#include "platform/engine/Script.h"

namespace tf {

class Projectile : public Script {};

} // namespace tf
