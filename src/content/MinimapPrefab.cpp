#include "content/MinimapPrefab.h"

#include "content/WidgetPrefabs.h"
#include "mission/Minimap.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"

namespace tf::content {
namespace {

// Opaque, so the trees and sky behind the corner never read as part of the map.
constexpr Color kMapGround{0.12f, 0.3f, 0.12f, 1.f};

} // namespace

Minimap* MakeMinimap(SceneObject* holderParent, SceneObject* panelParent, const ui::Rect& rect) {
    SceneObject* holder = holderParent->CreateChild("MinimapHolder");
    SceneObject* panel = MakeBox(panelParent, "MinimapPanel", rect, true, kMapGround);
    panel->GetComponent<ui::Image>()->raycastTarget = false;
    auto* map = holder->AddComponent<Minimap>();
    map->panel = panel;
    return map;
}

} // namespace tf::content
