#pragma once
// Mesh: triangles with per-vertex positions, normals, texture coordinates and optional colours.
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/GpuResource.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tf {

class Mesh {
public:
    std::string name;

    const std::vector<Vector3>& vertices() const { return Made().vertices_; }
    const std::vector<Vector3>& normals() const { return Made().normals_; }
    const std::vector<Vector2>& uv() const { return Made().uv_; }
    // Empty, or one colour per vertex (multiplied with the material colour).
    const std::vector<Color>& colors() const { return Made().colors_; }
    // Three vertex indices per triangle, clockwise seen from the front (the engine is left-handed).
    const std::vector<std::uint32_t>& triangles() const { return Made().triangles_; }
    size_t vertexCount() const { return vertices().size(); }
    size_t triangleCount() const { return triangles().size() / 3; }

    // Geometry made on first read instead of now (through the setters below); replaces what the mesh held.
    void SetGenerator(std::function<void(Mesh&)> make);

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
    const Bounds& bounds() const { return Made().bounds_; }

    // Bumped by every change, so the renderer knows when to upload again.
    std::uint64_t revision() const { return Made().revision_; }
    GpuSlot& gpu() const { return gpu_; }

private:
    void Changed() { ++revision_; }
    // Runs a pending generator first. Only a mutable mesh can be given one, so a const read may let it write.
    const Mesh& Made() const {
        if (generator_) const_cast<Mesh*>(this)->MakeNow();
        return *this;
    }
    void MakeNow();

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<Color> colors_;
    std::vector<std::uint32_t> triangles_;
    Bounds bounds_;
    std::uint64_t revision_ = 1;
    mutable GpuSlot gpu_;
    std::function<void(Mesh&)> generator_;
};

} // namespace tf
