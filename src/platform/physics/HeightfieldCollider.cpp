/*
 * Checks and stores a grid of heights and turns it into a Bullet terrain shape. SetHeights takes a
 * grid whole or not at all and reports the change; BuildShape then scales the grid and works out
 * the offset that puts sample (0, 0) at the origin. While no grid is stored, the built result has
 * no shape.
 */
#include "platform/physics/HeightfieldCollider.h"

#include "platform/engine/Log.h"
#include "platform/physics/detail/BuiltShape.h"
#include "platform/physics/detail/ShapeSizes.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>

namespace tf {

bool HeightfieldCollider::SetHeights(int columns, int rows, float cellSize, std::vector<float> heights) {
    bool finite = std::all_of(heights.begin(), heights.end(), [](float h) { return std::isfinite(h); });
    // Written as !(cellSize > 0.f) so that NaN is refused too.
    if (columns < 2 || rows < 2 || !(cellSize > 0.f) ||
        heights.size() != static_cast<size_t>(columns) * static_cast<size_t>(rows) || !finite) {
        Log::Error("HeightfieldCollider needs at least 2 x 2 finite heights, columns x rows of them, and a positive "
                   "cell size");
        return false;
    }
    columns_ = columns;
    rows_ = rows;
    cellSize_ = cellSize;
    heights_ = std::move(heights);
    ShapeChanged();
    return true;
}

std::unique_ptr<detail::BuiltShape> HeightfieldCollider::BuildShape(const Vector3& scale) const {
    auto built = std::make_unique<detail::BuiltShape>();
    built->staticOnly = true;
    if (heights_.empty()) return built;
    // Bullet keeps a pointer to the samples, so the shape needs its own copy beside it; a later
    // SetHeights replaces heights_.
    built->heights = heights_;
    // Bullet centres the shape between these bounds: heights 2 to 6 are centred on 4, which the
    // offset adds back.
    auto [lo, hi] = std::minmax_element(built->heights.begin(), built->heights.end());
    auto field =
        std::make_unique<btHeightfieldTerrainShape>(columns_, rows_, built->heights.data(), *lo, *hi, 1, false);
    Vector3 s{detail::PositiveLength(std::fabs(scale.x)), detail::PositiveLength(std::fabs(scale.y)),
              detail::PositiveLength(std::fabs(scale.z))};
    field->setLocalScaling(btVector3(cellSize_ * s.x, s.y, cellSize_ * s.z));
    field->buildAccelerator();
    // The shape is centred on its own box; move it so the first sample sits at the collider's origin.
    built->offset.setOrigin(btVector3(0.5f * (columns_ - 1) * cellSize_ * s.x, 0.5f * (*lo + *hi) * s.y,
                                      0.5f * (rows_ - 1) * cellSize_ * s.z));
    built->shape = std::move(field);
    return built;
}

} // namespace tf
