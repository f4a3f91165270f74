#pragma once
// Speedometer: the HUD's readout of the player's speed in km/h, with a bar filled up to the vehicle's top speed.
#include "platform/engine/KeptFind.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

namespace tf {

class FlyingCharacter;
class VehicleController;
namespace ui {
class Image;
class Text;
} // namespace ui

// Reads the robot while one is out (the tractor it calls in stands parked), else the player vehicle: the first
// enabled controller on an active object, so a switch of vehicles is followed. Shows "0 km/h" with neither.
class Speedometer : public Script {
public:
    Ref<ui::Text> readout; // "<whole km/h> km/h"
    Ref<ui::Image> bar;    // filled share: speed over the vehicle's top speed (the robot's: its flying speed)

    // The speed shown now, km/h.
    float shownKmh() const { return shownKmh_; }

protected:
    void LateUpdate() override;

private:
    float Read(float& fullKmh);

    KeptFind<FlyingCharacter> robot_;
    KeptFind<VehicleController> vehicle_;
    float shownKmh_ = 0.f;
    // The readout last written and the whole km/h it was given.
    Ref<ui::Text> written_;
    long writtenKmh_ = 0;
};

} // namespace tf
