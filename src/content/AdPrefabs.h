#pragma once
// Ad prefabs: the ad services kept across loads, the placements the screens' panels carry, the
// double-coins video button and the native ad panel.
#include "ads/Adscaller_Qor.h"
#include "platform/ui/Rect.h"

#include <string>

namespace tf {
class Engine;
class Native_AdsController;
class SceneObject;
namespace ui {
class Button;
} // namespace ui
} // namespace tf

namespace tf::content {

struct AdsConfig;

// Reward kind of the level complete panel's double-coins video.
inline constexpr int kDoubleCoinsVideoKind = 7;

// The identifiers (first, so the adapters find them), the connectivity checker, the AdMob and AppLovin
// adapters and the rewarded-video controller, each on its own object kept across scene loads.
void MakeAdServices(Engine& engine, const AdsConfig& config);
// Whether the ad services are up (kept from an earlier scene).
bool HasAdServices(const Engine& engine);
// Makes the panel an ad placement: each time it is shown, an interstitial by the location's rule.
Adscaller_Qor* AddAdPlacement(SceneObject* panel, Adscaller_Qor::AdLocation location);
// The level complete panel's button that doubles the payout through a rewarded video ("DoubleCoinsButton").
ui::Button* MakeDoubleCoinsButton(SceneObject* panel, const ui::Rect& rect);
// A native ad panel ("NativeAdPanel", hidden until an ad arrives) under a holder that asks for a fresh ad
// each time it is shown.
Native_AdsController* MakeNativeAdPanel(SceneObject* parent, const ui::Rect& rect);

} // namespace tf::content
