#pragma once
// PrimitiveMeshes: the generated shapes the scenes are built from, and a terrain grid from heights.
#include "platform/render/Mesh.h"

#include <memory>
#include <vector>

namespace tf {

class PrimitiveMeshes {
public:
    // Centred on the origin; flat faces. Default size 1 m.
    static std::shared_ptr<Mesh> Box(const Vector3& size = Vector3::one());
    // Flat on y = 0 facing up, centred; segments per side >= 1. Default 10 x 10 m.
    static std::shared_ptr<Mesh> Plane(float sizeX = 10.f, float sizeZ = 10.f, int segments = 1);
    // Upright along y, centred, with caps. Default radius 0.5, height 2.
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.f, int segments = 24);
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    // Upright along y, centred; height includes both half-sphere ends. Default radius 0.5, height 2.
    static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.f, int segments = 24);
    // Base disc at y = 0, tip at y = height. Default radius 0.5, height 1.
    static std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.f, int segments = 24);
    // Terrain: columns x rows heights, row-major (x fastest), cellSize metres apart, corner at the
    // origin, growing along +x and +z; uv spans 0..1. Fewer than 2 x 2 heights, or a list whose size is
    // not columns x rows, gives an empty mesh and a log line.
    static std::shared_ptr<Mesh> Grid(const std::vector<float>& heights, int columns, int rows, float cellSize);
};

} // namespace tf
