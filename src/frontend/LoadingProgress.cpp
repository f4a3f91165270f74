/*
 * Fills a bar by elapsed game time, not by real loading progress. Enabling restarts the count and
 * picks a new tip.
 */
#include "frontend/LoadingProgress.h"

#include "frontend/FarmingTips.h"
#include "platform/engine/Time.h"
#include "platform/math/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace tf {

// A zero or negative duration counts as full and avoids the division; 2.5 of 10 seconds gives
// 0.25.
float LoadingProgress::fraction() const { return seconds > 0.f ? std::clamp(elapsed_ / seconds, 0.f, 1.f) : 1.f; }

void LoadingProgress::OnEnable() {
    elapsed_ = 0.f;
    if (ui::Text* label = tip.get())
        label->text = std::string(FarmingTip(Random::Range(0, static_cast<int>(FarmingTips().size()))));
    if (ui::Image* image = bar.get()) image->SetFillAmount(0.f);
}

void LoadingProgress::Update() {
    elapsed_ += Time::deltaTime();
    if (ui::Image* image = bar.get()) image->SetFillAmount(fraction());
}

} // namespace tf
