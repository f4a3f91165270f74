/*
 * Hands the number on to the Animator on its own object, and logs an error when there is none.
 */
#include "mission/PlayerAnimationController.h"

#include "platform/anim/Animator.h"
#include "platform/engine/Log.h"

namespace tf {

void PlayerAnimationController::PlayAnimation(int animValue) {
    if (auto* animator = GetComponent<Animator>()) {
        animator->SetInteger("param", animValue);
    } else {
        Log::Error(gameObject()->name + " has no animation player");
    }
}

} // namespace tf
