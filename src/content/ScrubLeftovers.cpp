#include "content/ScrubLeftovers.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"

namespace tf::content {

void ScrubLeftovers::LateUpdate() {
    if (!swept_) {
        SceneObject* g = group.get();
        // Hidden while its level plays: the planer is done with it.
        if (!g || g->activeSelf() || !gameObject()->activeInHierarchy()) return;
        swept_ = true;
        TakeOver(*g);
    }
    if (!leftovers_.empty()) Sink();
}

void ScrubLeftovers::TakeOver(SceneObject& groupObject) {
    Transform& g = groupObject.transform();
    // The last bush is still a child (hidden) until the frame ends: the wave starts where it fell.
    Vector3 origin = g.position();
    std::vector<SceneObject*> taken;
    for (Transform* child : g.children()) {
        SceneObject* o = child->gameObject();
        if (o->CompareTag("Bushes")) {
            if (!o->activeSelf()) origin = child->position();
        } else if (o->activeSelf()) {
            taken.push_back(o);
        }
    }
    for (SceneObject* o : taken) {
        Transform& t = o->transform();
        t.SetParent(&transform(), true);
        const float distance = Vector3{t.position().x - origin.x, 0.f, t.position().z - origin.z}.magnitude();
        leftovers_.push_back({o, t.localPosition(), t.localScale(), waveSpeed > 0.f ? distance / waveSpeed : 0.f});
    }
}

void ScrubLeftovers::Sink() {
    elapsed_ += Time::deltaTime();
    size_t kept = 0;
    for (Leftover& l : leftovers_) {
        SceneObject* o = l.object.get();
        if (!o) continue;
        const float t = sinkSeconds > 0.f ? (elapsed_ - l.startsAt) / sinkSeconds : 1.f;
        if (t >= 1.f) {
            engine().Destroy(o);
            continue;
        }
        const float k = Mathf::SmoothStep(0.f, 1.f, t);
        o->transform().SetLocalPosition(l.position - Vector3{0.f, sinkDepth * k, 0.f});
        o->transform().SetLocalScale(l.scale * (1.f - k));
        leftovers_[kept++] = l;
    }
    leftovers_.resize(kept);
}

} // namespace tf::content
