#pragma once
// ParkedSupplyTractor: on the spraying levels the robot calls the tractor in to the level's start pose; the
// tractor stays parked there, since the drive buttons the robot flies with would drive it as well.
#include "platform/engine/Script.h"

namespace tf::content {

class ParkedSupplyTractor : public Script {
protected:
    void Update() override;
};

} // namespace tf::content
