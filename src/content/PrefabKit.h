#pragma once
// PrefabKit: what the gameplay prefabs are drawn and zoned with: primitive meshes shared by size, one
// material per colour, and trigger zones. One kit per scene build, so thousands of parts share a few meshes.
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace tf {
class Engine;
class Material;
class Mesh;
class MeshRenderer;
class SceneObject;
} // namespace tf

namespace tf::content {

// The ground's layer. A loaded prop that touches it has fallen off; the drone's pointer rays hit it and its
// obstacle sweeps leave it out (else it would hold itself off every waypoint near the ground).
inline constexpr int kGroundLayer = 8;
// Wide scenery (the ground's look, hills, woods, meadow, fences): drawn by the cameras but left out of water
// reflections, which would draw it all a second time and show little of it.
inline constexpr int kSceneryLayer = 9;

// Primitive shapes; sizes are full extents in metres (x, y, z). Cylinders, spheres, cones and capsules are
// round on x (the diameter) and upright on y; a cone stands on its base.
enum class Shape { Box, Cylinder, Sphere, Cone, Capsule };

class PrefabKit {
public:
    explicit PrefabKit(Engine& engine) : engine_(engine) {}

    Engine& engine() const { return engine_; }

    // A child with nothing of its own: a group of parts, a marker, a pose.
    SceneObject* Group(SceneObject* parent, std::string name, const Vector3& position = {}, bool shown = true);
    // A hidden child with a particle effect (dust, spray, a sparkle), shown when it is to play.
    SceneObject* Effect(SceneObject* parent, std::string name, const Vector3& position);
    // A child that only draws: the shape of this size and colour at a local position and rotation.
    SceneObject* Part(SceneObject* parent, std::string name, Shape shape, const Vector3& size, const Color& color,
                      const Vector3& position, const Vector3& eulerDegrees = {});
    // A part drawn in its full colour whatever the light, casting no shadow: pads and signs that glow.
    SceneObject* Glow(SceneObject* parent, std::string name, Shape shape, const Vector3& size, const Color& color,
                      const Vector3& position);
    // A child that only draws a generated mesh (a model whose vertices carry its colours) in the shared
    // material of color, which tints it.
    SceneObject* Model(SceneObject* parent, std::string name, std::shared_ptr<Mesh> mesh, const Color& color,
                       const Vector3& position = {});
    // Draws the object itself with the shape (the patch whose own mesh shows once it is worked).
    MeshRenderer* Look(SceneObject* object, Shape shape, const Vector3& size, const Color& color);
    // A child trigger box with a tag, a zone the vehicles' handlers or the field scripts answer.
    SceneObject* Zone(SceneObject* parent, std::string name, std::string tag, const Vector3& position,
                      const Vector3& size);
    // A child solid box (ground, walls, banks) on a layer.
    SceneObject* Solid(SceneObject* parent, std::string name, const Vector3& position, const Vector3& size,
                       const Color& color, int layer = 0, const Vector3& eulerDegrees = {});

    // The shared opaque material of a colour.
    std::shared_ptr<Material> MaterialOf(const Color& color);
    // The shared unlit material of a colour.
    std::shared_ptr<Material> GlowOf(const Color& color);
    // A transparent material of its own (overlays whose alpha scripts change).
    static std::shared_ptr<Material> Overlay(const Color& color);

private:
    std::shared_ptr<Mesh> MeshOf(Shape shape, const Vector3& size);

    Engine& engine_;
    std::map<std::tuple<int, float, float, float>, std::shared_ptr<Mesh>> meshes_;
    std::map<std::tuple<float, float, float, float>, std::shared_ptr<Material>> materials_;
    std::map<std::tuple<float, float, float, float>, std::shared_ptr<Material>> glows_;
};

} // namespace tf::content
