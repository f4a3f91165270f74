/*
 * Turns placed boxes and rectangles into world-space triangles appended to flat arrays. AddBox and
 * AddPlane transform the corners first, then compare each quad's normal with a known outward
 * direction, and split the quad into two triangles. New vertices go at the end, so indices handed
 * out earlier stay valid while further shapes are added.
 */
#include "platform/nav/NavGeometry.h"

#include <utility>

namespace tf {

int NavGeometry::AddVertex(const Vector3& v) {
    vertices.insert(vertices.end(), {v.x, v.y, v.z});
    return static_cast<int>(vertices.size() / 3) - 1;
}

// One area goes in per index triple; triangleCount() and empty() look at areas alone.
void NavGeometry::AddTriangle(int a, int b, int c, int area) {
    triangles.insert(triangles.end(), {a, b, c});
    areas.push_back(area);
}

namespace {
Vector3 VertexAt(const std::vector<float>& v, int i) { return {v[i * 3], v[i * 3 + 1], v[i * 3 + 2]}; }
} // namespace

void NavGeometry::AddBox(const Matrix4x4& localToWorld, const Vector3& center, const Vector3& size, int area) {
    const Vector3 h = size * 0.5f;
    int c[8];
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose the high side on x, y and z, so corner 5 is (+x, -y, +z).
        Vector3 local{center.x + ((i & 1) ? h.x : -h.x), center.y + ((i & 2) ? h.y : -h.y),
                      center.z + ((i & 4) ? h.z : -h.z)};
        c[i] = AddVertex(localToWorld.MultiplyPoint3x4(local));
    }
    const Vector3 mid = localToWorld.MultiplyPoint3x4(center);
    // Corner indices of each face, going round it.
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                         {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    for (const auto& f : kFaces) {
        int q[4] = {c[f[0]], c[f[1]], c[f[2]], c[f[3]]};
        const Vector3 p0 = VertexAt(vertices, q[0]);
        const Vector3 n = Vector3::Cross(VertexAt(vertices, q[1]) - p0, VertexAt(vertices, q[2]) - p0);
        const Vector3 faceMid = (p0 + VertexAt(vertices, q[2])) * 0.5f;
        // Mirroring scales flip the winding; turn every face outward.
        if (Vector3::Dot(n, faceMid - mid) < 0.f) std::swap(q[1], q[3]);
        // Swapping corners 1 and 3 reverses the ring but keeps the 0-2 diagonal, so both triangles
        // flip together.
        AddTriangle(q[0], q[1], q[2], area);
        AddTriangle(q[0], q[2], q[3], area);
    }
}

void NavGeometry::AddPlane(const Matrix4x4& localToWorld, const Vector3& center, const Vector3& size, int area) {
    const float hx = size.x * 0.5f, hz = size.z * 0.5f;
    int q[4] = {
        AddVertex(localToWorld.MultiplyPoint3x4(center + Vector3{-hx, 0.f, -hz})),
        AddVertex(localToWorld.MultiplyPoint3x4(center + Vector3{-hx, 0.f, hz})),
        AddVertex(localToWorld.MultiplyPoint3x4(center + Vector3{hx, 0.f, hz})),
        AddVertex(localToWorld.MultiplyPoint3x4(center + Vector3{hx, 0.f, -hz})),
    };
    const Vector3 p0 = VertexAt(vertices, q[0]);
    const Vector3 n = Vector3::Cross(VertexAt(vertices, q[1]) - p0, VertexAt(vertices, q[2]) - p0);
    // With hx = hz = 1 the local edges (0, 0, 2) and (2, 0, 2) cross to (0, 4, 0), which is up; a
    // mirroring transform reverses that and needs the swap.
    if (Vector3::Dot(n, localToWorld.MultiplyVector(Vector3::up())) < 0.f) std::swap(q[1], q[3]);
    AddTriangle(q[0], q[1], q[2], area);
    AddTriangle(q[0], q[2], q[3], area);
}

} // namespace tf
