#pragma once
// Drone test scenes: flat ground, the tuned drone prefab, and a listener that writes down each step's context.
#include "common/EngineFixture.h"
#include "content/DronePrefab.h"
#include "drone/QuadcopterController.h"
#include "platform/engine/Script.h"
#include "platform/input/InputModule.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/Rigidbody.h"

#include <vector>

namespace tf::test {

// Registered as a desired-velocity listener, it keeps a copy of the context it was handed each step.
class ContextRecorder : public Script {
public:
    void Record(VelocityContext& context) { seen.push_back(context); }
    std::vector<VelocityContext> seen;
};

class DroneFixture : public EngineFixture {
protected:
    void Ground() {
        SceneObject* ground = engine->CreateObject("Ground");
        ground->SetLayer(content::kGroundLayer);
        ground->AddComponent<PlaneCollider>();
    }
    // The tuned drone, hovering height metres above the ground; started (its first frame has run).
    QuadcopterController* Drone(const Vector3& position = {0.f, 1.f, 0.f}) {
        drone = content::MakeDrone(*engine, position);
        QuadcopterController* c = drone->GetComponent<QuadcopterController>();
        Step();
        return c;
    }
    ContextRecorder* Recorder(QuadcopterController& controller, int priority) {
        auto* r = engine->CreateObject("Recorder")->AddComponent<ContextRecorder>();
        controller.AddCalculateDesiredVelocityListener(VelocityListener(r, &ContextRecorder::Record), priority);
        return r;
    }
    void Key(KeyCode key, bool down) { engine->GetModule<InputModule>()->SetKey(key, down); }
    Vector3 Position() const { return drone->transform().position(); }

    SceneObject* drone = nullptr;
};

} // namespace tf::test
