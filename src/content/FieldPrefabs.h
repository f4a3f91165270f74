#pragma once
// Field prefabs: the grids the machines work. A work patch is a trigger box with a field-work script; its
// own mesh (the worked look) stays hidden until it is worked, and its children switch its look:
// watering hides child 1 (the dry ground), spraying and cutting swap child 0 (before) for child 1 (after).
// The bush group holds its bushes, each a trigger tagged "Bushes", and the scrub's stones and grass tufts,
// which only draw and go with the group when the planer is done.
#include "content/LevelTable.h"

namespace tf {
class SceneObject;
} // namespace tf

namespace tf::content {

class PrefabKit;

// The field of a plow, sow, water, spray or harvest level: one patch per grid cell, on a soil base.
SceneObject* MakeWorkField(PrefabKit& kit, SceneObject* parent, const FieldGrid& grid, LevelTask task, LevelCrop crop);
// The scrub of a planing level: a group of `count` bushes over the grid (the group is returned), staggered so
// that a machine driving along a row meets them one at a time, plus kScrubLeftovers stones and tufts, and
// beside it the sweep that sinks those once the group is hidden.
SceneObject* MakeBushGroup(PrefabKit& kit, SceneObject* parent, const FieldGrid& grid, int count);
// An "Effects" zone over a field (dust and the plow blade lowered; the robot's spray while flying).
SceneObject* MakeEffectsZone(PrefabKit& kit, SceneObject* parent, const FieldGrid& grid);

} // namespace tf::content
