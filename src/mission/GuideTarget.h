#pragma once
// GuideTarget: where the guide sends the player now, for the HUD's pointers and the minimap.
#include "platform/engine/Ref.h"
#include "platform/math/Vector3.h"

namespace tf {

class Engine;
class SceneObject;

// The finish while it is shown, else, while the given vehicle's machine is at work, the bush or patch for it to
// head for, else the far end of the guide path on show; false when the guide has no record for its level or
// shows none.
bool GuideTarget(Vector3& at, const SceneObject* vehicle = nullptr);

// The vehicle the guide is about: the given one while it is shown, else the guide's selected vehicle, else the
// object tagged "Player"; nullptr when there is none.
SceneObject* GuidedVehicle(const Engine& engine, const Ref<SceneObject>& preferred);

} // namespace tf
