/*
 * Drives the image's alpha through half a sine wave, restarting on each enable.
 */
#include "content/HudFade.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace tf::content {

void HudFade::OnEnable() {
    shown_ = 0.f;
    Update();
}

void HudFade::Update() {
    auto* image = gameObject()->GetComponent<ui::Image>();
    if (!image) return;
    // The floor keeps zero seconds from dividing by zero; past the end, t stays 1.
    const float t = std::clamp(shown_ / std::max(seconds, 0.01f), 0.f, 1.f);
    image->color.a = peakAlpha * std::sin(3.14159265f * t);
    shown_ += Time::deltaTime();
}

} // namespace tf::content
