#pragma once
// Terrain: uneven ground built from height samples and painted with repeated texture layers.
#include "platform/engine/Component.h"
#include "platform/math/Vector2.h"

#include <memory>
#include <vector>

namespace tf {

class Engine;
class Texture;

// A texture painted over the terrain, repeated every tileSize metres along x and z.
struct TerrainLayer {
    std::shared_ptr<Texture> diffuseTexture;
    Vector2 tileSize{15.f, 15.f};
};

// The ground's shape and paint: columns x rows heights (x fastest) cellSize metres apart, and the layers.
class TerrainData {
public:
    int columns = 2;
    int rows = 2;
    float cellSize = 1000.f;
    std::vector<float> heights = std::vector<float>(4, 0.f);
    std::vector<TerrainLayer> terrainLayers;

    // Extent along x and z, metres.
    Vector2 size() const;
};

// The ground object of a TerrainData. Drawn with its first layer (the renderer has no blending of layers).
class Terrain : public Behaviour {
public:
    std::shared_ptr<TerrainData> terrainData;

    // A new root object "Terrain" at the origin: the terrain, its mesh with the first layer tiled over it, and
    // a heightfield collider. Null data gets a flat default.
    static Terrain* CreateTerrainGameObject(Engine& engine, std::shared_ptr<TerrainData> data);
};

} // namespace tf
