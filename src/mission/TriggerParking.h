#pragma once
// TriggerParking: on a vehicle to be parked. Held in a "park" spot long enough, the vehicle stops, one
// objective is counted and the spot is removed.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/ui/Image.h"

namespace tf {

class TriggerParking : public Script {
public:
    Ref<ui::Image> image; // HUD fill that grows while the vehicle stays in the spot
    bool isPark = false;

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
};

} // namespace tf
