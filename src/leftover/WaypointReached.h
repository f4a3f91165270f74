#pragma once
// WaypointReached: a point on the fleeing target's route that sends it on to the next one.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

namespace tf {

// On a trigger zone: when a body tagged "Enemy" enters, the "Enemy" object's navigation agent is sent to
// nextDestination.
class WaypointReached : public Script {
public:
    Ref<SceneObject> Enemy;           // found by tag on the first frame
    Ref<SceneObject> nextDestination; // where the enemy runs from here
    bool isLastPoint = false;         // marks the route's end in the scene; the zone behaves the same

protected:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};

} // namespace tf
