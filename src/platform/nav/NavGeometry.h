#pragma once
// Triangle soup gathered from a scene for the navigation bake.
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"

#include <vector>

namespace tf {

// World-space triangles, each either walkable in a given area or blocking.
struct NavGeometry {
    // Area value of triangles that only block (obstacles).
    static constexpr int kBlocking = -1;

    std::vector<float> vertices; // x, y, z per vertex
    std::vector<int> triangles;  // three vertex indices per triangle, wound so the face normal points outward
    std::vector<int> areas;      // per triangle: area 0..15, or kBlocking

    // A box of the given local centre and size, placed by localToWorld.
    void AddBox(const Matrix4x4& localToWorld, const Vector3& center, const Vector3& size, int area);
    // A flat rectangle in the local xz plane facing local up, placed by localToWorld.
    void AddPlane(const Matrix4x4& localToWorld, const Vector3& center, const Vector3& size, int area);

    int triangleCount() const { return static_cast<int>(areas.size()); }
    bool empty() const { return areas.empty(); }

private:
    int AddVertex(const Vector3& v);
    void AddTriangle(int a, int b, int c, int area);
};

} // namespace tf
