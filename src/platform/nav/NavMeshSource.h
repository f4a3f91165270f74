#pragma once
// Base of the components whose shapes the navigation bake reads (walkable ground, obstacles).
#include "platform/engine/Component.h"

namespace tf {

struct NavGeometry;

// Static geometry for the navigation mesh; adding or removing one makes the next query re-bake.
class NavMeshSource : public Component {
public:
    // Appends this source's world-space triangles.
    virtual void AppendTo(NavGeometry& geometry) const = 0;

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace tf
