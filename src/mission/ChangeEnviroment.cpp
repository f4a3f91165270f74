/*
 * Start draws a random index, builds a terrain from that texture set and gives the camera the sky
 * at the same index, so TerrainTextures and skyboxes must stay in the same order. CreateTerrain
 * reads selectedtexture, which is why the draw comes first.
 */
#include "mission/ChangeEnviroment.h"

#include "core/SceneAccess.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/math/Random.h"
#include "platform/render/Skybox.h"

namespace tf {
namespace {

constexpr float kTileSize = 700.f;

} // namespace

void ChangeEnviroment::Start() {
    Instance = this;
    if (TerrainTextures.empty()) {
        Log::Error("ChangeEnviroment has no terrain textures");
        return;
    }
    // The result is used as an index at once, so with 3 sets it has to be 0, 1 or 2.
    selectedtexture = Random::Range(0, static_cast<int>(TerrainTextures.size()));
    const std::shared_ptr<Texture>* second = EntryAt(TerrainTextures[selectedtexture].Textures, 1, "Textures");
    // A set with fewer than two textures leaves this null, and the terrain is still built.
    selectedTexture = second ? *second : nullptr;
    CreateTerrain();
    Skybox* sky = camera ? camera->GetComponent<Skybox>() : nullptr;
    const std::shared_ptr<Material>* material = EntryAt(skyboxes, selectedtexture, "skyboxes");
    if (sky && material) {
        sky->material = *material;
    } else if (!sky) {
        Log::Error("ChangeEnviroment has no camera with a sky");
    }
}

void ChangeEnviroment::CreateTerrain() {
    const TerrainTexture* set = EntryAt(TerrainTextures, selectedtexture, "TerrainTextures");
    if (!set) return;
    // Terrain data that is already assigned is reused; its layers are cleared first so that those
    // of an earlier call do not pile up.
    if (!terraindata) terraindata = std::make_shared<TerrainData>();
    terraindata->terrainLayers.clear();
    for (const std::shared_ptr<Texture>& texture : set->Textures)
        terraindata->terrainLayers.push_back(TerrainLayer{texture, {kTileSize, kTileSize}});
    Terrain* created = Terrain::CreateTerrainGameObject(engine(), terraindata);
    terrain = created;
    // Without a place object the terrain stays where it was created.
    if (SceneObject* place = terrainTransform.get()) created->transform().SetPosition(place->transform().position());
}

} // namespace tf
