/*
 * Shows the referenced object through SetShown when the event method is called.
 */
#include "mission/EnableEffect.h"

#include "core/SceneAccess.h"

namespace tf {

void EnableEffect::EnableFinsihEffect() { SetShown(Effect, true); }

} // namespace tf
