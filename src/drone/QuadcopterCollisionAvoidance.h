#pragma once
// QuadcopterCollisionAvoidance: steers the drone away from what lies ahead along its motion.
#include "drone/VelocityContext.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

namespace tf {

class QuadcopterController;
class QuadcopterPathController;

// Registers with the drone's QuadcopterController (priority 1, after the path) and, while a path is followed,
// sweeps a small sphere along the body's velocity; on a hit it adds a push along the hit normal that grows with
// speed and nearness, up to maxAvoidForce.
class QuadcopterCollisionAvoidance : public Script {
public:
    // Scene settings.
    float maxSeeAhead = 2.f;         // look-ahead distance, metres
    int checkMask = ~0;              // layers that count as obstacles
    float maxAvoidForce = 1.f;       // gain and largest length of the push, m/s
    float checkRadius = 0.1f;        // radius of the swept sphere, metres
    bool enableOnFreeFlight = false; // avoid also when no path is followed

    // The last push added, world space, m/s.
    Vector3 AvoidanceForce() const { return avoidanceForce; }

    // Run by the flight controller every physics step.
    void CalculateDesiredWorldVelocity(VelocityContext& context);

protected:
    void Start() override;

private:
    Ref<QuadcopterController> controller;
    Ref<QuadcopterPathController> pathController;
    Vector3 avoidanceForce;
};

} // namespace tf
