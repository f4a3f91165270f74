#pragma once
// PlayerAnimationController: passes an animation number to the animation player of an animated character.
#include "platform/engine/Script.h"

namespace tf {

class PlayerAnimationController : public Script {
public:
    // Sets the integer parameter "param" of the animation player on this object; bound in the scene.
    void PlayAnimation(int animValue);
};

} // namespace tf
