#pragma once
// Engine module holding the navigation mesh of the scene that is running, baked when first needed.
#include "platform/engine/EngineModule.h"
#include "platform/nav/NavMeshBuildSettings.h"

#include <cstdint>
#include <memory>

namespace tf {

class Engine;
class NavMeshData;

// The baked mesh of the active scene's NavMeshSource components; stale once a source comes or goes.
class NavMeshWorld : public EngineModule {
public:
    explicit NavMeshWorld(Engine& engine);
    ~NavMeshWorld() override;

    // The engine's module, added on first use.
    static NavMeshWorld& Of(Engine& engine);

    // Parameters of the next bake.
    NavMeshBuildSettings settings;

    // Bakes now from every active source; false when nothing walkable came out.
    bool Bake();
    // The mesh, baked first when stale; nullptr when the scene has nothing walkable.
    const NavMeshData* mesh();
    // Counts bakes, so agents can tell their path was planned on an older mesh.
    std::uint64_t bakeCount() const { return bakeCount_; }
    // Makes the next query bake again.
    void MarkSourcesChanged() { stale_ = true; }

private:
    Engine& engine_;
    std::unique_ptr<NavMeshData> mesh_;
    bool stale_ = true;
    std::uint64_t bakeCount_ = 0;
};

} // namespace tf
