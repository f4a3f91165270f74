#pragma once
// ScrubLeftovers: beside a planing level's bush group. When the planer's last bush hides the group, the
// stones and grass tufts still in it are taken over and pressed into the ground in a wave that spreads from
// that bush, so the field reads as planed rather than emptied at a stroke; then they are removed.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/math/Vector3.h"

#include <vector>

namespace tf::content {

class ScrubLeftovers : public Script {
public:
    // The bush group; its children not tagged "Bushes" are the leftovers.
    Ref<SceneObject> group;
    // How fast the wave spreads, metres per second, and how long one leftover takes to sink.
    float waveSpeed = 30.f;
    float sinkSeconds = 0.5f;
    // How deep a leftover ends below where it stood, metres.
    float sinkDepth = 0.4f;

    // Leftovers taken over and still sinking.
    size_t sinking() const { return leftovers_.size(); }

protected:
    void LateUpdate() override;

private:
    struct Leftover {
        Ref<SceneObject> object;
        Vector3 position;
        Vector3 scale;
        float startsAt; // seconds after the sweep began
    };
    void TakeOver(SceneObject& groupObject);
    void Sink();

    std::vector<Leftover> leftovers_;
    bool swept_ = false;
    float elapsed_ = 0.f;
};

} // namespace tf::content
