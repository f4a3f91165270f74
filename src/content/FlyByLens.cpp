#include "content/FlyByLens.h"

#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"

namespace tf::content {

void FlyByLens::OnEnable() {
    elapsed_ = 0.f;
    Place();
}

void FlyByLens::LateUpdate() {
    elapsed_ += Time::deltaTime();
    Place();
}

void FlyByLens::Place() {
    const float t = Mathf::SmoothStep(0.f, 1.f, seconds > 0.f ? elapsed_ / seconds : 1.f);
    const Transform* dolly = transform().parent();
    const Vector3 track = dolly ? dolly->position() : transform().position();
    transform().SetPosition({track.x, Mathf::Lerp(startHeight, endHeight, t), track.z});
    transform().LookAt(Vector3::Lerp(firstFocus, lastFocus, t));
}

} // namespace tf::content
