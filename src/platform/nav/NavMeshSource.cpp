#include "platform/nav/NavMeshSource.h"

#include "platform/engine/Engine.h"
#include "platform/nav/NavMeshWorld.h"

namespace tf {

// Scene loads destroy the old scene's sources and wake the new ones, which is what drops a stale mesh.
void NavMeshSource::Awake() {
    if (auto* world = engine().GetModule<NavMeshWorld>()) world->MarkSourcesChanged();
}

void NavMeshSource::OnDestroy() {
    if (auto* world = engine().GetModule<NavMeshWorld>()) world->MarkSourcesChanged();
}

} // namespace tf
