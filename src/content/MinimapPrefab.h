#pragma once
// Minimap prefab: the HUD's map square in the top-right corner with its Minimap script.
namespace tf {
class Minimap;
class SceneObject;
} // namespace tf

namespace tf::content {

// Under the gameplay canvas: "MinimapHolder" (always active, carries the Minimap, which M toggles) and its
// "MinimapPanel", a 200 x 200 square 20 pixels from the canvas's top-right corner.
Minimap* MakeMinimap(SceneObject* canvas);

} // namespace tf::content
