#pragma once
// Mesh: triangles with per-vertex positions, normals, texture coordinates and optional colours.
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/GpuResource.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tf {

class Mesh {
public:
    std::string name;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    // Empty, or one colour per vertex (multiplied with the material colour).
    const std::vector<Color>& colors() const { return colors_; }
    // Three vertex indices per triangle, clockwise seen from the front (the engine is left-handed).
    const std::vector<std::uint32_t>& triangles() const { return triangles_; }
    size_t vertexCount() const { return vertices_.size(); }
    size_t triangleCount() const { return triangles_.size() / 3; }

    // Setting vertices recomputes the bounds. Normals, uv and colours must match the vertex count or be
    // empty; a mismatched list is refused (with a log line) and left empty.
    void SetVertices(std::vector<Vector3> vertices);
    void SetNormals(std::vector<Vector3> normals);
    void SetUV(std::vector<Vector2> uv);
    void SetColors(std::vector<Color> colors);
    // Indices outside the vertex list, or a count that is not a multiple of three, are refused.
    void SetTriangles(std::vector<std::uint32_t> triangles);
    void Clear();

    // Smooth normals: each vertex gets the area-weighted mean of its triangles' normals.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }

    // Bumped by every change, so the renderer knows when to upload again.
    std::uint64_t revision() const { return revision_; }
    GpuSlot& gpu() const { return gpu_; }

private:
    void Changed() { ++revision_; }

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<std::uint32_t> triangles_;
    Bounds bounds_;
    std::uint64_t revision_ = 1;
    mutable GpuSlot gpu_;
};

} // namespace tf
