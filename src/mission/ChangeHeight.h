#pragma once
// ChangeHeight: sets the follow height of the scene's smooth-follow camera when a scene event asks for it.
#include "platform/engine/Script.h"

namespace tf {

class ChangeHeight : public Script {
public:
    int changeHeight = 0;

    void UpdateHeight();
};

} // namespace tf
