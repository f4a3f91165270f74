/*
 * Records shapes as small entries and turns them into geometry only when the built mesh is first
 * read. Each call adds a Shape, puts bulky data in a side list and adds to a vertex count worked
 * out from the arguments alone. Build moves all the lists into the mesh's generator, which replays
 * the shapes in recorded order, and leaves the builder ready for another mesh.
 */
#include "platform/render/MeshBuilder.h"

#include "platform/render/detail/ShapeGeometry.h"

#include <algorithm>

namespace tf {
namespace {

Vector3 Scaled(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

} // namespace

Vector3 Placement::Point(const Vector3& p) const { return position + rotation * Scaled(p, scale); }

// Normals divide by the scale so they stay perpendicular to a stretched surface: (1, 1, 0) under
// scale (2, 1, 1) becomes (0.5, 1, 0) before turning and normalising. An axis scaled to zero
// contributes 0 instead of dividing by zero.
Vector3 Placement::Normal(const Vector3& n) const {
    const Vector3 inverse{scale.x != 0.f ? n.x / scale.x : 0.f, scale.y != 0.f ? n.y / scale.y : 0.f,
                          scale.z != 0.f ? n.z / scale.z : 0.f};
    return (rotation * inverse).normalized();
}

Placement Placement::Then(const Placement& inner) const {
    Placement out;
    // The inner position goes through the whole outer placement: an unturned outer at x 10 with
    // scale 2 puts an inner x of 1 at 12.
    out.position = Point(inner.position);
    out.rotation = rotation * inner.rotation;
    out.scale = Scaled(scale, inner.scale);
    return out;
}

// One recorded shape. Kept small and plain so recording stays cheap; a lathe's profile and an appended
// mesh's lists sit in the builder's side lists, found by index.
struct MeshBuilder::Shape {
    enum class Kind : std::uint8_t { Box, Lathe, Prism, Append };
    Kind kind;
    Color color;
    Placement at;
    // Full size for a box; width, height and depth for a prism.
    Vector3 size{};
    float bevel = 0.f;
    int segments = 0;
    // Index into profiles_ for a lathe or appended_ for an appended mesh; the other kinds leave it
    // 0.
    std::uint32_t extra = 0;
};

struct MeshBuilder::Appended {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<std::uint32_t> triangles;
};

// Defaulted here because the header only declares Shape and Appended, and the vectors need the
// full types to destroy or move their elements.
MeshBuilder::MeshBuilder() = default;
MeshBuilder::~MeshBuilder() = default;
MeshBuilder::MeshBuilder(MeshBuilder&&) noexcept = default;
MeshBuilder& MeshBuilder::operator=(MeshBuilder&&) noexcept = default;

void MeshBuilder::Box(const Vector3& size, float bevel, const Color& color, const Placement& at) {
    shapes_.push_back({Shape::Kind::Box, color, at, size, bevel});
    // A bevelled box has a 4 x 4 grid of vertices per face, a sharp one a 2 x 2 grid.
    const Vector3 half = size * 0.5f;
    // The bevel is limited to 95% of the smallest half side, so a box with one side of 0 counts as
    // sharp whatever bevel is asked for.
    const bool bevelled = std::clamp(bevel, 0.f, std::min({half.x, half.y, half.z}) * 0.95f) > 0.f;
    vertexCount_ += bevelled ? 96 : 24;
}

void MeshBuilder::Lathe(const std::vector<Vector2>& profile, int segments, const Color& color, const Placement& at) {
    // Too few points or segments records nothing and leaves the count unchanged.
    if (profile.size() < 2 || segments < 3) return;
    shapes_.push_back({Shape::Kind::Lathe, color, at, {}, 0.f, segments, static_cast<std::uint32_t>(profiles_.size())});
    profiles_.push_back(profile);
    // Two rows of segments + 1 vertices per profile step: 3 points and 8 segments give 2 * 2 * 9 =
    // 36.
    vertexCount_ += (profile.size() - 1) * 2 * static_cast<size_t>(segments + 1);
}

void MeshBuilder::Prism(float width, float height, float depth, const Color& color, const Placement& at) {
    shapes_.push_back({Shape::Kind::Prism, color, at, {width, height, depth}});
    vertexCount_ += 2 * 3 + 3 * 4;
}

void MeshBuilder::Append(const Mesh& mesh, const Color& color, const Placement& at) {
    shapes_.push_back({Shape::Kind::Append, color, at, {}, 0.f, 0, static_cast<std::uint32_t>(appended_.size())});
    // Reading the lists runs the source mesh's pending generator now, and the copies keep later
    // changes to that mesh out of this one.
    appended_.push_back({mesh.vertices(), mesh.normals(), mesh.triangles()});
    vertexCount_ += mesh.vertexCount();
}

std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::move(name);
    // The shapes and both side lists move together, because extra is an index into them.
    mesh->SetGenerator(
        [shapes = std::move(shapes_), profiles = std::move(profiles_), appended = std::move(appended_)](Mesh& into) {
            detail::ShapeGeometry g;
            for (const Shape& s : shapes) {
                switch (s.kind) {
                case Shape::Kind::Box: g.Box(s.size, s.bevel, s.color, s.at); break;
                case Shape::Kind::Lathe: g.Lathe(profiles[s.extra], s.segments, s.color, s.at); break;
                case Shape::Kind::Prism: g.Prism(s.size.x, s.size.y, s.size.z, s.color, s.at); break;
                case Shape::Kind::Append: {
                    const Appended& a = appended[s.extra];
                    g.Append(a.vertices, a.normals, a.triangles, s.color, s.at);
                    break;
                }
                }
            }
            g.MoveInto(into);
        });
    shapes_.clear();
    profiles_.clear();
    appended_.clear();
    vertexCount_ = 0;
    return mesh;
}

} // namespace tf
