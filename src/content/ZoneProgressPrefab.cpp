#include "content/ZoneProgressPrefab.h"

#include "content/WidgetPrefabs.h"
#include "mission/ZoneProgress.h"
#include "platform/art/Palette.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tf::content {
namespace {

// Between the vehicle and the speedometer: near where the driver looks, over neither.
constexpr ui::Rect kReadout{465.f, 455.f, 350.f, 80.f};
constexpr Color kBack{0.f, 0.f, 0.f, 0.55f};
constexpr Color kTrack{1.f, 1.f, 1.f, 0.18f};

} // namespace

ZoneProgress* MakeZoneProgress(SceneObject* canvas) {
    // The script sits on a frame that stays shown, so it can hide and show its panel.
    SceneObject* frame = MakePanel(canvas, "ZoneProgress", kReadout, Color::clear());
    frame->GetComponent<ui::Image>()->raycastTarget = false;
    auto* readout = frame->AddComponent<ZoneProgress>();
    SceneObject* panel = MakePanel(frame, "ZoneProgressPanel", {0.f, 0.f, kReadout.width, kReadout.height}, kBack);
    panel->GetComponent<ui::Image>()->raycastTarget = false;
    readout->panel = panel;
    readout->label = MakeLabel(panel, "ZoneProgressText", "", {0.f, 4.f, kReadout.width, 42.f}, 30);
    SceneObject* track = MakePanel(panel, "ZoneProgressTrack", {20.f, 52.f, kReadout.width - 40.f, 16.f}, kTrack);
    track->GetComponent<ui::Image>()->raycastTarget = false;
    SceneObject* fill =
        MakePanel(track, "ZoneProgressFill", {0.f, 0.f, kReadout.width - 40.f, 16.f}, ZonePalette::guide);
    auto* bar = fill->GetComponent<ui::Image>();
    bar->type = ui::Image::Type::Filled;
    bar->raycastTarget = false;
    bar->SetFillAmount(0.f);
    readout->bar = bar;
    panel->SetActive(false);
    return readout;
}

} // namespace tf::content
