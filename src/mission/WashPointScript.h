#pragma once
// WashPointScript: the wash point. It holds the dirty tractor, scrubs the dirt off and the foam away step by
// step, then releases it and shows the finish.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

#include <vector>

namespace tf {

class TriggerObject;

class WashPointScript : public Script {
public:
    std::vector<Ref<SceneObject>> ParticlesOn; // the wash effects
    bool once = false;                         // the washing is finished

protected:
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Scrub(SceneObject& tractor);
    void Finish(TriggerObject& overlays, SceneObject& tractor);
    void ReportWashing(const TriggerObject& overlays);

    float mostSteps_ = 0.f; // the longest wash left seen, in physics steps: the readout's whole
};

} // namespace tf
