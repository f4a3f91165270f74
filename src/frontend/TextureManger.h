#pragma once
// TextureManger: re-skins the shared terrain materials for the saved crop mode and shows its terrain variant.
#include "frontend/LevelTexture.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/render/Material.h"

#include <memory>
#include <vector>

namespace tf {

// The materials are shared, so the change lasts for the rest of the run; it runs again whenever enabled.
class TextureManger : public Script {
public:
    std::vector<LevelTexture> Allleveltexture;                  // texture set of each crop mode, by crop mode index
    std::shared_ptr<Material> rock, rock2, ROCK3, rock4, rock5; // rock and ground
    std::shared_ptr<Material> path, path2, path3;               // tracks
    std::shared_ptr<Material> pathunder, parkingPoint, tree, wall2, wall3;
    std::vector<Ref<SceneObject>> Terrian1;   // terrain variant of the field levels, by crop mode index
    std::vector<Ref<SceneObject>> WaterLevel; // terrain variant of the other levels, by crop mode index

protected:
    void OnEnable() override;
};

} // namespace tf
