/*
 * Empties the player vehicle's nitro at the start, then copies the amount to the bar on every
 * update.
 */
#include "mission/NOS_Filled.h"

#include "platform/engine/Engine.h"
#include "platform/packages/VehicleController.h"
#include "platform/ui/Image.h"

namespace tf {
namespace {

constexpr float kFullNitro = 100.f;

} // namespace

void NOS_Filled::Start() {
    if (VehicleController* vehicle = vehicle_.Get(engine())) vehicle->SetNitro(0.f);
}

void NOS_Filled::Update() {
    // The bar is the image on the first child; without that child nothing is drawn.
    Transform* holder = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
    auto* bar = holder ? holder->gameObject()->GetComponent<ui::Image>() : nullptr;
    VehicleController* vehicle = vehicle_.Get(engine());
    // An amount of 50 gives a fill of 0.5.
    if (bar && vehicle) bar->SetFillAmount(vehicle->nitro() / kFullNitro);
}

} // namespace tf
