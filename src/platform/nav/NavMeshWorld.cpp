/*
 * Owns the baked mesh and decides when to rebuild it. mesh() bakes only while the stale flag is
 * set; Bake clears the flag even when the result is null, so a scene with nothing walkable is not
 * baked again on every query.
 */
#include "platform/nav/NavMeshWorld.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavMeshSource.h"
#include "platform/nav/detail/NavMeshBuilder.h"
#include "platform/nav/detail/NavMeshData.h"

#include <string>

namespace tf {

NavMeshWorld::NavMeshWorld(Engine& engine) : engine_(engine) {}

NavMeshWorld::~NavMeshWorld() = default;

NavMeshWorld& NavMeshWorld::Of(Engine& engine) {
    if (auto* world = engine.GetModule<NavMeshWorld>()) return *world;
    return engine.AddModule<NavMeshWorld>(engine);
}

bool NavMeshWorld::Bake() {
    NavGeometry geometry;
    for (const NavMeshSource* source : engine_.FindObjectsOfType<NavMeshSource>()) source->AppendTo(geometry);
    // This destroys the previous mesh, so a pointer from mesh() must not be held across a bake.
    mesh_ = NavMeshBuilder::Build(geometry, settings);
    stale_ = false;
    ++bakeCount_;
    if (mesh_)
        Log::Info("Navigation mesh baked for scene " + std::to_string(engine_.activeSceneIndex()) + ": " +
                  std::to_string(mesh_->polygonCount()) + " polygons");
    return mesh_ != nullptr;
}

const NavMeshData* NavMeshWorld::mesh() {
    if (stale_) Bake();
    return mesh_.get();
}

} // namespace tf
