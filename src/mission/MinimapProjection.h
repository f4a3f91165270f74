#pragma once
// MinimapProjection: maps ground positions around a centre onto the minimap's square, north (+z) up.
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <optional>

namespace tf {

// The square shows radius metres each way from the centre on a map of size x size canvas pixels; map
// positions are pixels from the map's top-left corner, y down. Height is ignored.
struct MinimapProjection {
    Vector3 centre;
    float radius = 60.f;
    float size = 200.f;

    // nullopt for a point off the map.
    std::optional<Vector2> ToMap(const Vector3& world) const;
    // As ToMap, but a point off the map is drawn on its edge, in its direction from the centre.
    Vector2 ToMapEdge(const Vector3& world) const;
};

} // namespace tf
