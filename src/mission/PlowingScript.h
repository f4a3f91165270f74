#pragma once
// PlowingScript: one work patch of a field. Its static flag tells the vehicle zones the field work is done.
#include "platform/engine/Script.h"

namespace tf {

class PlowingScript : public Script {
public:
    // The field-work stage of the current level is done; cleared at level start and when the machine is set down.
    static inline bool Done = false;
};

} // namespace tf
