#include "content/BushGlow.h"

#include "content/SceneryMeshes.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/render/Material.h"

#include <cmath>

namespace tf::content {

void BushGlow::LateUpdate() {
    SceneObject* g = group.get();
    if (!g || !material) return;
    const Transform& t = g->transform();
    // A hit bush leaves the group after its step: only then is the group counted again.
    if (t.childCount() != countedAt_) {
        countedAt_ = t.childCount();
        remaining_ = 0;
        for (const Transform* child : t.children())
            if (child->gameObject()->CompareTag("Bushes") && child->gameObject()->activeSelf()) ++remaining_;
    }
    if (remaining_ > glowFrom) return;
    clock_ += Time::deltaTime();
    const float wave = 0.5f + 0.5f * std::sin(clock_ * pulses * 2.f * Mathf::PI);
    material->SetColor(Blend(base, glow, Mathf::Lerp(low, high, wave)));
}

} // namespace tf::content
