#pragma once
// ScrubLeftovers: beside a planing level's bush group. While the planer works, the stones and grass tufts it
// passes over are pressed into the ground, so the strip behind it reads as done; they stay hidden children of
// the group, whose child count ends the planing. When the planer's last bush hides the group, the leftovers
// still standing are taken over and pressed in a wave that spreads from that bush, so the field reads as planed
// rather than emptied at a stroke; then they are removed.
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
    // Side of the squares the leftovers are filed in, so the planer only looks at those under it.
    float cellSize = 2.f;

    // Leftovers taken over or under the planer and still sinking.
    size_t sinking() const { return leftovers_.size(); }

protected:
    void LateUpdate() override;

private:
    struct Leftover {
        Ref<SceneObject> object;
        Vector3 position;
        Vector3 scale;
        float startsAt; // on the sweep's clock
        bool kept;      // hidden in the group at the end rather than removed
    };
    void File(const SceneObject& groupObject);
    void Flatten(SceneObject& groupObject);
    void TakeOver(SceneObject& groupObject);
    void Sink();

    std::vector<Leftover> leftovers_;
    // The leftovers by square of the group's ground, row by row from the corner at origin_.
    std::vector<std::vector<Ref<SceneObject>>> cells_;
    int columns_ = 0;
    int rows_ = 0;
    float originX_ = 0.f;
    float originZ_ = 0.f;
    bool filed_ = false;
    bool swept_ = false;
    float elapsed_ = 0.f;
};

} // namespace tf::content
