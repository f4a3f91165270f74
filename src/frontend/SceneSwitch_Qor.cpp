/*
 * Loads the menu scene through one delayed call made in Start.
 */
#include "frontend/SceneSwitch_Qor.h"

#include "platform/engine/Engine.h"

namespace tf {

void SceneSwitch_Qor::Start() { Invoke(&SceneSwitch_Qor::Switch, static_cast<float>(time)); }

void SceneSwitch_Qor::Switch() { engine().LoadScene(kMenuScene); }

} // namespace tf
