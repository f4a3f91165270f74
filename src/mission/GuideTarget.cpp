/*
 * Answers where the player should head and which vehicle that concerns, both from the level
 * guide's shared instance. GuideTarget tries its sources in a fixed order and writes the position
 * only when it has found one. Both functions count an object as shown only if it is active in the
 * hierarchy, so a hidden parent rules it out too.
 */
#include "mission/GuideTarget.h"

#include "mission/LevelWiseTractors.h"
#include "mission/WorkTarget.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace tf {
namespace {

bool Shown(const Ref<SceneObject>& o) { return o && o->activeInHierarchy(); }

} // namespace

bool GuideTarget(Vector3& at, const SceneObject* vehicle) {
    LevelWiseTractors* guide = LevelWiseTractors::instance.get();
    // Read the record directly: a level without one is the guide's to report, not its readers' every frame.
    if (!guide || guide->currentLevel < 0 || static_cast<size_t>(guide->currentLevel) >= guide->pathsOfLevels.size())
        return false;
    // The negative check above has to come before the cast, which would turn -1 into a huge index.
    const PathsOfLevels& record = guide->pathsOfLevels[static_cast<size_t>(guide->currentLevel)];
    if (Shown(record.FinishPoint)) {
        at = record.FinishPoint->transform().position();
        return true;
    }
    if (vehicle && WorkTarget(*vehicle, at)) return true;
    for (const Ref<SceneObject>& path : record.Paths) {
        if (!Shown(path)) continue;
        const Transform& t = path->transform();
        // The last child marks the path's far end: with 5 children that is index 4. A path without
        // children gives its own position.
        at = t.childCount() > 0 ? t.GetChild(t.childCount() - 1)->position() : t.position();
        return true;
    }
    return false;
}

SceneObject* GuidedVehicle(const Engine& engine, const Ref<SceneObject>& preferred) {
    if (Shown(preferred)) return preferred.get();
    if (LevelWiseTractors* guide = LevelWiseTractors::instance.get(); guide && Shown(guide->SelectedVehicle))
        return guide->SelectedVehicle.get();
    return engine.FindWithTag("Player");
}

} // namespace tf
