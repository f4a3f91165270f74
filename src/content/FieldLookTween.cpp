/*
 * Scales a look as fractions of the size Awake stored. Each enable turns the renderer back on,
 * since an earlier run may have hidden it, applies the starting fraction at once and leaves the
 * rest to the coroutine.
 */
#include "content/FieldLookTween.h"

#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/render/MeshRenderer.h"

namespace tf::content {

void FieldLookTween::Awake() { full_ = transform().localScale(); }

void FieldLookTween::OnEnable() {
    if (auto* mesh = GetComponent<MeshRenderer>()) mesh->SetEnabled(true);
    Apply(0.f);
    StartCoroutine(Play());
}

void FieldLookTween::Apply(float t) {
    // Eases out: halfway through the time k is already 0.75, so a height going from 0.15 to 1
    // stands at about 0.79.
    const float k = 1.f - (1.f - t) * (1.f - t);
    const Vector3 f = Vector3::Lerp(from, to, k);
    transform().SetLocalScale({full_.x * f.x, full_.y * f.y, full_.z * f.z});
}

Routine FieldLookTween::Play() {
    playing_ = true;
    for (float elapsed = 0.f; elapsed < seconds; elapsed += Time::deltaTime()) {
        Apply(seconds > 0.f ? elapsed / seconds : 1.f);
        co_await NextFrame{};
    }
    Apply(1.f);
    playing_ = false;
    if (hideAtEnd)
        if (auto* mesh = GetComponent<MeshRenderer>()) mesh->SetEnabled(false);
}

void FieldLookTrace::OnDisable() {
    if (SceneObject* t = trace.get()) t->SetActive(true);
}

} // namespace tf::content
