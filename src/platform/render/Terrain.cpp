/*
 * Builds a ground object from height samples: the grid mesh and the heightfield collider take the
 * same heights, counts and spacing, so the drawn ground and the solid ground agree.
 */
#include "platform/render/Terrain.h"

#include "platform/engine/Engine.h"
#include "platform/physics/HeightfieldCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMeshes.h"

namespace tf {

// Samples sit on cell corners, so n of them span n - 1 cells: the default 2 x 2 samples 1000 apart
// cover 1000 by 1000.
Vector2 TerrainData::size() const {
    return {static_cast<float>(columns - 1) * cellSize, static_cast<float>(rows - 1) * cellSize};
}

Terrain* Terrain::CreateTerrainGameObject(Engine& engine, std::shared_ptr<TerrainData> data) {
    if (!data) data = std::make_shared<TerrainData>();
    SceneObject* object = engine.CreateObject("Terrain");
    auto batch = engine.BatchActivation();
    auto* terrain = object->AddComponent<Terrain>();
    terrain->terrainData = data;

    object->AddComponent<MeshFilter>(PrimitiveMeshes::Grid(data->heights, data->columns, data->rows, data->cellSize));
    auto material = std::make_shared<Material>();
    material->name = "Terrain";
    if (!data->terrainLayers.empty()) {
        const TerrainLayer& first = data->terrainLayers.front();
        material->SetMainTexture(first.diffuseTexture);
        const Vector2 extent = data->size();
        // The scale is a repeat count: 1000 metres with 15 metre tiles repeats about 66.7 times. A
        // zero tile side would divide by zero, so the material then keeps its own scale.
        if (first.tileSize.x > 0.f && first.tileSize.y > 0.f)
            material->SetMainTextureScale({extent.x / first.tileSize.x, extent.y / first.tileSize.y});
    }
    object->AddComponent<MeshRenderer>(std::move(material));
    object->AddComponent<HeightfieldCollider>()->SetHeights(data->columns, data->rows, data->cellSize, data->heights);
    return terrain;
}

} // namespace tf
