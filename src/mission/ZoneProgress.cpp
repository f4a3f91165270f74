/*
 * Shows a HUD panel with a caption and a bar whenever a wait is reported, and hides it once game
 * time has moved more than 2.5 physics steps past the last report.
 */
#include "mission/ZoneProgress.h"

#include "core/SceneAccess.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace tf {
namespace {

// Reports come every physics step; a frame may run none, so the readout waits a little past one step.
constexpr float kStaleSteps = 2.5f;

} // namespace

void ZoneProgress::Report(const ZoneWait& wait) {
    if (ZoneProgress* readout = instance.get()) readout->Show(wait);
}

std::string ZoneProgress::Caption(const ZoneWait& wait) {
    // The small subtraction keeps rounding noise from adding a second: 2.00005 stays 2, while 1.2
    // becomes 2.
    const int seconds = static_cast<int>(std::ceil(std::max(0.f, wait.secondsLeft) - 1e-4f));
    return wait.verb + " " + std::to_string(seconds) + " s";
}

void ZoneProgress::Awake() {
    instance = this;
    SetShown(panel, false);
}

void ZoneProgress::Update() {
    // A negative time means no report is waiting to go stale.
    if (reportedAt_ < 0.0 || Time::time() - reportedAt_ <= kStaleSteps * Time::fixedDeltaTime()) return;
    reportedAt_ = -1.0;
    SetShown(panel, false);
}

void ZoneProgress::Show(const ZoneWait& wait) {
    reportedAt_ = Time::time();
    SetShown(panel, true);
    if (ui::Text* text = label.get()) text->text = Caption(wait);
    if (ui::Image* fill = bar.get()) fill->SetFillAmount(Mathf::Clamp01(wait.done));
}

} // namespace tf
