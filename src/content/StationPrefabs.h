#pragma once
// Station prefabs: the places a vehicle waits at. A station's zone ("FiilingStation") holds its looks as
// children, child 2 being the pull-in sign hidden while a vehicle stands inside. The wash point's child 0
// is its sign; its foam jets are the effects it turns on. The loading point (a field-work script with a
// neutral tag) fills the trolley heap by heap; its children 0, 1, 2 are the loading effects of wheat, corn and
// cotton, each with a red signal over the bay that holds the tractor while the trolley fills.
#include "content/LevelTable.h"

#include <vector>

namespace tf {
class SceneObject;
} // namespace tf

namespace tf::content {

class PrefabKit;

// A sale station's extra pile, shown once the crop is sold.
struct SaleStation {
    SceneObject* zone = nullptr;
    SceneObject* soldCrop = nullptr;
};

SceneObject* MakeFuelStation(PrefabKit& kit, SceneObject* parent, const Vector3& at);
SaleStation MakeSaleStation(PrefabKit& kit, SceneObject* parent, const Vector3& at, LevelCrop crop);
SceneObject* MakeWashPoint(PrefabKit& kit, SceneObject* parent, const Vector3& at);
// The bay runs along +z: the tractor drives in forwards.
SceneObject* MakeLoadingPoint(PrefabKit& kit, SceneObject* parent, const Vector3& at, LevelCrop crop);
// Where the tractor stands with its trolley in the middle of the bay at `at`.
Vector3 LoadingStop(const Vector3& at);

} // namespace tf::content
