#include "mission/EnableEffect.h"

#include "mission/SceneAccess.h"

namespace tf {

void EnableEffect::EnableFinsihEffect() { SetShown(Effect, true); }

} // namespace tf
