#pragma once
// FieldLookMeshes: the meshes of the field's states, built once per field and shared by all its patches: level
// earth, furrows, sown rows, shoots, young plants, the ripe crop and stubble. Rows run along z (the way the
// machines drive), the ground is at y = 0, colours are in the vertices.
#include "content/FieldLook.h"

#include <map>
#include <memory>
#include <tuple>

namespace tf {
class Mesh;
class MeshBuilder;
} // namespace tf

namespace tf::content {

// Low quality draws fewer plants, ears and bolls.
enum class FieldDetail { Low, High };

// The detail of the current graphics quality.
FieldDetail CurrentFieldDetail();
// How high the state's look reaches above its floor (its slab); a look laid over it needs a higher floor.
float ReliefHeight(FieldState state, LevelCrop crop);
// The state's look over width x depth metres into the builder, its slab reaching floor metres up.
void AddFieldLook(MeshBuilder& b, FieldState state, LevelCrop crop, float width, float depth, float floor,
                  FieldDetail detail);

// The meshes of one field, by state, size and floor: each built on first use, then shared.
class FieldLookMeshes {
public:
    FieldLookMeshes(LevelCrop crop, FieldDetail detail) : crop_(crop), detail_(detail) {}
    std::shared_ptr<Mesh> Get(FieldState state, float width, float depth, float floor);
    size_t size() const { return meshes_.size(); }

private:
    LevelCrop crop_;
    FieldDetail detail_;
    std::map<std::tuple<int, float, float, float>, std::shared_ptr<Mesh>> meshes_;
};

} // namespace tf::content
