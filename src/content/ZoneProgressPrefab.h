#pragma once
// The HUD readout of a wait in a zone: "Hitching… 2 s" over a bar that fills, just below the vehicle,
// hidden while nothing waits.
namespace tf {
class SceneObject;
class ZoneProgress;
} // namespace tf

namespace tf::content {

ZoneProgress* MakeZoneProgress(SceneObject* canvas);

} // namespace tf::content
