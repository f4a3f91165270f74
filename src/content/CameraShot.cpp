/*
 * Plays a timed camera move: enabling restarts it from the first point, and each update eases it
 * onwards until the end event fires once.
 */
#include "content/CameraShot.h"

#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"

namespace tf::content {

void CameraShot::OnEnable() {
    elapsed_ = 0.f;
    playing_ = true;
    Place(0.f);
}

void CameraShot::Place(float t) {
    transform().SetPosition(Vector3::Lerp(from, to, Mathf::SmoothStep(0.f, 1.f, t)));
    transform().LookAt(focus);
}

void CameraShot::Update() {
    if (!playing_) return;
    elapsed_ += Time::deltaTime();
    Place(seconds > 0.f ? elapsed_ / seconds : 1.f);
    if (elapsed_ < seconds) return;
    // Cleared before the callback, so a shot re-enabled inside onEnd keeps playing.
    playing_ = false;
    if (onEnd) onEnd();
}

} // namespace tf::content
