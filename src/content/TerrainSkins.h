#pragma once
// Terrain skins: the crop modes' looks of the farm (ground, tracks, yard and tree textures, and the terrain
// variant of field and water levels), placed in the gameplay scene for its texture manager to pick from.
namespace tf {
class SceneObject;
class TextureManger;
} // namespace tf

namespace tf::content {

class PrefabKit;

// Adds the texture manager, with a texture set and two terrain variants for each crop mode, under world.
// The kit's shared materials of the farm colours are the ones re-skinned, so it runs after the farm is built.
TextureManger* PlaceTerrainSkins(PrefabKit& kit, SceneObject* world);

} // namespace tf::content
