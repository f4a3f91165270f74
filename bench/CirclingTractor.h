#pragma once
// CirclingTractor: the benchmarks' driver, a farm tractor with accelerate and left held, so it keeps circling.
#include "platform/engine/Engine.h"
#include "platform/packages/DriveControls.h"
#include "platform/packages/VehicleController.h"

namespace tf::bench {

// Adds the held drive buttons and the tractor, standing at (0, 0.1, -8).
inline SceneObject* AddCirclingTractor(Engine& engine) {
    auto batch = engine.BatchActivation();
    SceneObject* hud = engine.CreateObject("Hud");
    auto* controls = hud->AddComponent<DriveControls>();
    for (DriveAction a : {DriveAction::Accelerate, DriveAction::Left}) {
        auto* b = hud->CreateChild("Button")->AddComponent<DriveButton>();
        b->action = a;
        b->pressed = true;
        (a == DriveAction::Accelerate ? controls->accelerate : controls->left) = b;
    }
    SceneObject* tractor = engine.CreateObject("Tractor");
    tractor->transform().SetPosition({0.f, 0.1f, -8.f});
    tractor->AddComponent<VehicleController>()->tuning = VehicleTuning::FarmTractor();
    return tractor;
}

} // namespace tf::bench
