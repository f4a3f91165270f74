#pragma once
// ChangeEnviroment: gives the level a random look: one of the terrain texture sets with its matching sky.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/render/Material.h"
#include "platform/render/Terrain.h"
#include "platform/render/Texture.h"

#include <memory>
#include <vector>

namespace tf {

// One look of the ground: its texture layers in order.
struct TerrainTexture {
    std::vector<std::shared_ptr<Texture>> Textures;
};

class ChangeEnviroment : public Script {
public:
    // The scene's environment chooser, published on its first frame.
    static inline Ref<ChangeEnviroment> Instance;

    std::vector<TerrainTexture> TerrainTextures;
    std::shared_ptr<TerrainData> terraindata;
    Ref<Terrain> terrain;                            // the terrain created
    Ref<SceneObject> terrainTransform;               // where the terrain is put
    int selectedtexture = 0;                         // the chosen set
    std::shared_ptr<Texture> selectedTexture;        // texture 1 of the chosen set
    std::vector<std::shared_ptr<Material>> skyboxes; // one sky per set
    Ref<SceneObject> camera;                         // carries the Skybox that gets the sky

    // Builds the terrain from the chosen set, each texture tiled every 700 x 700 units.
    void CreateTerrain();

protected:
    void Start() override;
};

} // namespace tf
