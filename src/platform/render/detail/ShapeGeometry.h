#pragma once
// ShapeGeometry: the vertices and triangles of the builder's shapes, made at once (the builder replays its
// recorded shapes into one of these when a mesh's geometry is first needed).
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/MeshBuilder.h"

#include <cstdint>
#include <vector>

namespace tf::detail {

class ShapeGeometry {
public:
    void Box(const Vector3& size, float bevel, const Color& color, const Placement& at);
    void Lathe(const std::vector<Vector2>& profile, int segments, const Color& color, const Placement& at);
    void Prism(float width, float height, float depth, const Color& color, const Placement& at);
    void Append(const std::vector<Vector3>& vertices, const std::vector<Vector3>& normals,
                const std::vector<std::uint32_t>& triangles, const Color& color, const Placement& at);
    // Hands the gathered lists to the mesh; this is empty afterwards.
    void MoveInto(Mesh& mesh);

private:
    std::uint32_t Add(const Vector3& p, const Vector3& n, const Color& c);
    // Winds the triangle so its front faces the way its vertex normals point; drops slivers of no area.
    void Tri(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    std::vector<Vector3> positions_;
    std::vector<Vector3> normals_;
    std::vector<Color> colors_;
    std::vector<std::uint32_t> triangles_;
};

} // namespace tf::detail
