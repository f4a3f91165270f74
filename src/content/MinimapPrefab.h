#pragma once
// Minimap prefab: the HUD's map square with its Minimap script.
#include "platform/ui/Rect.h"

namespace tf {
class Minimap;
class SceneObject;
} // namespace tf

namespace tf::content {

// "MinimapHolder" under holderParent (keep it always active: it carries the Minimap, which M toggles) and its
// "MinimapPanel" at rect under panelParent, a square that takes no pointer hits.
Minimap* MakeMinimap(SceneObject* holderParent, SceneObject* panelParent, const ui::Rect& rect);

} // namespace tf::content
