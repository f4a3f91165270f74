#pragma once
// ParkedSupplyTractor: on a tractor. On the spraying levels the robot calls the tractor in to the level's
// start pose, and there it stays parked: the drive buttons the robot flies with would drive it as well.
#include "platform/engine/Script.h"

namespace tf::content {

class ParkedSupplyTractor : public Script {
protected:
    void OnEnable() override;
};

} // namespace tf::content
