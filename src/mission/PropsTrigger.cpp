/*
 * Asks the HUD to fail the level after 0.5 s when the prop hits an object on the forbidden layer.
 */
#include "mission/PropsTrigger.h"

#include "mission/UIManagerObject.h"
#include "platform/engine/Log.h"
#include "platform/physics/Collision.h"

namespace tf {

void PropsTrigger::OnCollisionEnter(Collision& collision) {
    SceneObject* other = collision.gameObject;
    // A layermask of 8 matches layer 8 alone.
    if (!other || other->layer() != layermask) return;
    Log::Info("Collision with " + other->name);
    if (UIManagerObject* hud = UIManagerObject::instance.get())
        hud->ShowLevelFailAfter(0.5f, "Drive carefully Dont Let Loaded Cars fall down.");
    Log::Info("LevelFail Here");
}

} // namespace tf
