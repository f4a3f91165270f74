#include "content/MinimapPrefab.h"

#include "content/WidgetPrefabs.h"
#include "mission/Minimap.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"

namespace tf::content {
namespace {

constexpr float kSide = 200.f;
constexpr float kMargin = 20.f;
constexpr float kCanvasWidth = 1280.f;
constexpr Color kMapGround{0.12f, 0.3f, 0.12f, 0.7f};

} // namespace

Minimap* MakeMinimap(SceneObject* canvas) {
    SceneObject* holder = canvas->CreateChild("MinimapHolder");
    SceneObject* panel = MakePanel(holder, "MinimapPanel", {kCanvasWidth - kSide - kMargin, kMargin, kSide, kSide}, kMapGround);
    panel->GetComponent<ui::Image>()->raycastTarget = false;
    auto* map = holder->AddComponent<Minimap>();
    map->panel = panel;
    return map;
}

} // namespace tf::content
