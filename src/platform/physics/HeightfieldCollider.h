#pragma once
// HeightfieldCollider: static uneven ground from a grid of heights.
#include "platform/physics/Collider.h"

#include <vector>

namespace tf {

// The grid lies in the object's local xz plane: sample (column c, row r) sits at
// (c * cellSize, heights[r * columns + c], r * cellSize), so the first sample is at the object's origin.
// Always static: it never moves with a rigid body.
class HeightfieldCollider : public Collider {
public:
    // At least 2 x 2 samples and exactly columns * rows heights; anything else is refused with a log line.
    bool SetHeights(int columns, int rows, float cellSize, std::vector<float> heights);
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    float cellSize() const { return cellSize_; }
    const std::vector<float>& heights() const { return heights_; }

private:
    std::unique_ptr<detail::BuiltShape> BuildShape(const Vector3& scale) const override;
    int columns_ = 0;
    int rows_ = 0;
    float cellSize_ = 1.f;
    std::vector<float> heights_;
};

} // namespace tf
