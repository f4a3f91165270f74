#include "frontend/TextureManger.h"

#include "core/PrefsManager.h"
#include "core/SceneAccess.h"

namespace tf {
namespace {

void Skin(const std::shared_ptr<Material>& material, const std::shared_ptr<Texture>& texture) {
    if (material) material->SetMainTexture(texture);
}

void Tile(const std::shared_ptr<Material>& material, float tiling) {
    if (material) material->SetMainTextureScale(Vector2(tiling, tiling));
}

// Levels whose fields lie on the first terrain variant; their counterparts in the other crops do not.
bool UsesFirstTerrain(int level) {
    switch (level) {
    case 4:
    case 5:
    case 6:
    case 8:
    case 10: return true;
    default: return false;
    }
}

} // namespace

void TextureManger::OnEnable() {
    const int cropMode = PrefsManager::GetLevelMode();
    const LevelTexture* set = EntryAt(Allleveltexture, cropMode, "Allleveltexture");
    if (!set) return;

    for (const auto* m : {&rock, &rock2, &ROCK3, &rock4, &rock5}) Skin(*m, set->rock);
    for (const auto* m : {&path, &path2, &path3}) Skin(*m, set->path);
    Skin(pathunder, set->pathUnder);
    Skin(parkingPoint, set->ParkingPoint);
    Skin(tree, set->Tree);
    Skin(wall2, set->wall2);
    Skin(wall3, set->wall3);

    // The corn crop's rock is drawn at twice the density of the others.
    const float rockTiling = cropMode == 1 ? 10.f : 5.f;
    for (const auto* m : {&rock, &rock2, &ROCK3}) Tile(*m, rockTiling);
    Tile(parkingPoint, 10.f);
    Tile(rock4, 5.f);
    Tile(rock5, 5.f);

    const auto& variant = UsesFirstTerrain(PrefsManager::GetCurrentLevel()) ? Terrian1 : WaterLevel;
    SetShown(ObjectAt(variant, cropMode, "terrain variants"), true);
}

} // namespace tf
