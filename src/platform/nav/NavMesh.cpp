/*
 * Forwards static navigation calls to the current engine's NavMeshWorld, whose mesh() bakes first
 * when stale, so a query can carry the cost of a bake. Without an engine or a mesh, the queries
 * reset their output and return false, leaving no old result behind.
 */
#include "platform/nav/NavMesh.h"

#include "platform/engine/Engine.h"
#include "platform/nav/NavMeshWorld.h"
#include "platform/nav/detail/NavMeshData.h"

namespace tf {
namespace {
const NavMeshData* CurrentMesh() {
    Engine* engine = Engine::Current();
    return engine ? NavMeshWorld::Of(*engine).mesh() : nullptr;
}
} // namespace

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) {
    const NavMeshData* mesh = CurrentMesh();
    if (!mesh) {
        path.ClearCorners();
        return false;
    }
    return mesh->CalculatePath(source, target, areaMask, path);
}

bool NavMesh::SamplePosition(const Vector3& point, NavMeshHit& hit, float maxDistance, int areaMask) {
    const NavMeshData* mesh = CurrentMesh();
    if (!mesh) {
        hit = NavMeshHit{};
        return false;
    }
    return mesh->SamplePosition(point, hit, maxDistance, areaMask);
}

// Bakes even when the present mesh is not stale, unlike the queries.
bool NavMesh::Bake() {
    Engine* engine = Engine::Current();
    return engine && NavMeshWorld::Of(*engine).Bake();
}

} // namespace tf
