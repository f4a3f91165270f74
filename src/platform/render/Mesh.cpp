/*
 * Holds geometry lists that are either set directly or filled by a generator on first read. Each
 * setter first runs a pending generator through Made, then checks its list, replaces the old one
 * and bumps the revision. Vertices have to be set first, because the other lists are checked
 * against the current vertex count.
 */
#include "platform/render/Mesh.h"

#include "platform/engine/Log.h"

namespace tf {
namespace {
// A per-vertex list must match the vertex count; an empty list means "none".
template <class T>
bool Matches(const std::vector<T>& list, size_t vertexCount, const std::string& mesh, const char* what) {
    if (list.empty() || list.size() == vertexCount) return true;
    Log::Error("Mesh " + mesh + ": " + what + " count " + std::to_string(list.size()) +
               " does not match vertex count " + std::to_string(vertexCount));
    return false;
}
} // namespace

void Mesh::SetGenerator(std::function<void(Mesh&)> make) {
    // Clear also bumps the revision and drops an earlier generator, so it must come before the new
    // one is stored.
    Clear();
    generator_ = std::move(make);
}

void Mesh::MakeNow() {
    // Taken out first: the generator fills the mesh through the setters, which must not run it again.
    auto make = std::move(generator_);
    // A moved-from std::function may still hold a target, so it is emptied by hand; otherwise Made
    // in the setters could start the generator again.
    generator_ = nullptr;
    make(*this);
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    // A pending generator runs now, since running later it would overwrite the vertices set here.
    Made();
    vertices_ = std::move(vertices);
    // Lists that still fit are kept, so moving the same number of vertices keeps uv and colours,
    // and also the old normals.
    if (!Matches(normals_, vertices_.size(), name, "normal")) normals_.clear();
    if (!Matches(uv_, vertices_.size(), name, "uv")) uv_.clear();
    if (!Matches(colors_, vertices_.size(), name, "colour")) colors_.clear();
    for (std::uint32_t i : triangles_) {
        // One index out of range drops the whole list: going from 4 vertices to 3 clears a quad
        // that uses index 3.
        if (i >= vertices_.size()) {
            triangles_.clear();
            break;
        }
    }
    RecalculateBounds();
    Changed();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    Made();
    normals_ = Matches(normals, vertices_.size(), name, "normal") ? std::move(normals) : std::vector<Vector3>{};
    Changed();
}

void Mesh::SetUV(std::vector<Vector2> uv) {
    Made();
    uv_ = Matches(uv, vertices_.size(), name, "uv") ? std::move(uv) : std::vector<Vector2>{};
    Changed();
}

void Mesh::SetColors(std::vector<Color> colors) {
    Made();
    colors_ = Matches(colors, vertices_.size(), name, "colour") ? std::move(colors) : std::vector<Color>{};
    Changed();
}

void Mesh::SetTriangles(std::vector<std::uint32_t> triangles) {
    Made();
    bool ok = triangles.size() % 3 == 0;
    for (std::uint32_t i : triangles) ok = ok && i < vertices_.size();
    if (!ok) {
        Log::Error("Mesh " + name + ": triangle list refused (" + std::to_string(triangles.size()) + " indices for " +
                   std::to_string(vertices_.size()) + " vertices)");
        triangles.clear();
    }
    triangles_ = std::move(triangles);
    Changed();
}

void Mesh::Clear() {
    // Dropped without being run, so geometry not yet made is never made.
    generator_ = nullptr;
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    colors_.clear();
    triangles_.clear();
    bounds_ = {};
    Changed();
}

void Mesh::RecalculateNormals() {
    Made();
    std::vector<Vector3> n(vertices_.size(), Vector3::zero());
    for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const std::uint32_t a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
        // Clockwise winding in a left-handed frame: (b - a) x (c - a) points out of the front face.
        Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        // The cross product is left unnormalised because its length is twice the triangle's area,
        // which gives the weighting: right triangles with legs 1 and 2 add lengths 1 and 4.
        n[a] += face;
        n[b] += face;
        n[c] += face;
    }
    for (Vector3& v : n) v = v.normalized();
    normals_ = std::move(n);
    Changed();
}

void Mesh::RecalculateBounds() {
    Made();
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starts from a real vertex, since starting from zero would stretch the box to the origin.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const Vector3& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    // Bounds takes centre and half size: x from 1 to 5 gives centre 3 and half size 2.
    bounds_ = Bounds{(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

} // namespace tf
