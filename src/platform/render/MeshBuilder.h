#pragma once
// MeshBuilder: gathers coloured, bevelled and turned shapes into one mesh, so a model or a whole stretch of
// scenery is a single draw call. Colours go into the vertices; the material's colour multiplies them.
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Mesh.h"

#include <memory>
#include <string>
#include <vector>

namespace tf {

// Where a shape goes: scaled, then turned, then moved (normals follow the scale).
struct Placement {
    Vector3 position{};
    Quaternion rotation = Quaternion::identity();
    Vector3 scale = Vector3::one();

    Placement() = default;
    explicit Placement(const Vector3& at, const Vector3& eulerDegrees = {}, const Vector3& size = Vector3::one())
        : position(at), rotation(Quaternion::Euler(eulerDegrees)), scale(size) {}
    Vector3 Point(const Vector3& p) const;
    Vector3 Normal(const Vector3& n) const;
    // This placement inside another: parent.Then(child) places child's shapes within parent.
    Placement Then(const Placement& inner) const;
};

// Shapes are recorded, not made: the mesh makes its geometry when it is first read (drawn, measured), so a
// headless run that never draws never pays for it.
class MeshBuilder {
public:
    MeshBuilder();
    ~MeshBuilder();
    MeshBuilder(MeshBuilder&&) noexcept;
    MeshBuilder& operator=(MeshBuilder&&) noexcept;

    // A box of full size whose edges are cut back by bevel metres (0: sharp), with smooth normals across the
    // bevels so the edges catch the light.
    void Box(const Vector3& size, float bevel, const Color& color, const Placement& at = {});
    // A solid turned about y: profile points (radius, height) in order, the solid on the left as it goes
    // (bottom to top for an outside surface). A profile starting and ending at radius 0 is closed; one whose
    // last point equals its first is a closed ring (a tyre). Corners sharper than about 40 degrees stay
    // crisp, gentler ones are smoothed.
    void Lathe(const std::vector<Vector2>& profile, int segments, const Color& color, const Placement& at = {});
    // A wedge: a triangle of width x height (apex centred on top) pushed depth metres along z, centred.
    void Prism(float width, float height, float depth, const Color& color, const Placement& at = {});
    // Another mesh's triangles in one colour.
    void Append(const Mesh& mesh, const Color& color, const Placement& at = {});

    size_t vertexCount() const { return vertexCount_; }
    bool empty() const { return vertexCount_ == 0; }
    // The gathered shapes as a mesh; the builder is empty afterwards.
    std::shared_ptr<Mesh> Build(std::string name);

private:
    struct Shape;
    struct Appended;
    std::vector<Shape> shapes_;
    std::vector<std::vector<Vector2>> profiles_;
    std::vector<Appended> appended_;
    size_t vertexCount_ = 0;
};

} // namespace tf
