/*
 * Awake sets the time scale to 1, because Update advances on game time and would stand still at
 * scale 0. OnDisable clears both the bar and the progress, so the next showing starts from zero.
 */
#include "mission/FilledLoading.h"

#include "core/SceneAccess.h"
#include "platform/engine/Time.h"

namespace tf {

void FilledLoading::Awake() { Time::SetTimeScale(1.f); }

void FilledLoading::OnEnable() {
    SceneObject* bar = ChildAt(gameObject(), 0);
    image = bar ? bar->GetComponent<ui::Image>() : nullptr;
}

void FilledLoading::OnDisable() {
    if (ui::Image* bar = image.get()) bar->SetFillAmount(0.f);
    stratpoint = 0.f;
}

void FilledLoading::Update() {
    if (stratpoint >= endpoint) return;
    stratpoint += Time::deltaTime() * 60.f;
    if (ui::Image* bar = image.get()) bar->SetFillAmount(bar->fillAmount() + Time::deltaTime() * 20.f / 200.f);
}

} // namespace tf
