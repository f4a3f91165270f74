#pragma once
// Zone prefabs: the finish, the outcomes a careless driver meets (a pond's crash edge, road hurdles, a steep
// bank), coins, and the guide paths whose arrows show the way, in driving order.
#include "platform/math/Vector3.h"

#include <string>
#include <vector>

namespace tf {
class SceneObject;
} // namespace tf

namespace tf::content {

class PrefabKit;

// "Finish": a flag gate, hidden until the task is done.
SceneObject* MakeFinishZone(PrefabKit& kit, SceneObject* parent, const Vector3& at);
// A zone a few metres around a hazard of this size at `at` (local to parent) that warns a driver coming near.
SceneObject* MakeHazardWarning(PrefabKit& kit, SceneObject* parent, const Vector3& at, const Vector3& hazardSize,
                               std::string warning);
// A pond whose edge is a crash zone ("Failed"), ringed with reeds and warning signs.
SceneObject* MakePond(PrefabKit& kit, SceneObject* parent, const Vector3& at);
// A road closed by a barrier ("Hardel") across it, with warning signs on the verges.
SceneObject* MakeHurdle(PrefabKit& kit, SceneObject* parent, const Vector3& at);
// A coin ("coin"), picked up by driving through it.
SceneObject* MakeCoin(PrefabKit& kit, SceneObject* parent, const Vector3& at);
// A steep bank of ground (tag "Bank") rising along +z from its foot, beside the track; its top is at `at`.
SceneObject* MakeBank(PrefabKit& kit, SceneObject* parent, const Vector3& at);
// The footprint of a zone drawn on the ground: a glowing outline in the guide's colour, so the driver sees where
// to stop. A child of the zone (it goes when the zone does); `size` is the zone's box, centred on the zone.
SceneObject* MakeZonePad(PrefabKit& kit, SceneObject* zone, const Vector3& size);
// A guide path: arrows along the points, at most `spacing` metres apart, each pointing the way on. Hidden.
SceneObject* MakeGuidePath(PrefabKit& kit, SceneObject* parent, std::string name, const std::vector<Vector3>& points);

} // namespace tf::content
