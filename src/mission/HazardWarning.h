#pragma once
// HazardWarning: a neutral zone a few metres around a hazard (water, a barrier). When the player's vehicle
// comes into it, a short toast warns the driver, once per approach: it speaks again only after the vehicle
// has been out of the zone for a moment.
#include "platform/engine/Script.h"

#include <string>

namespace tf {

class HazardWarning : public Script {
public:
    static constexpr float kToastSeconds = 2.5f; // real seconds the warning stays up
    static constexpr float kRearmSeconds = 0.5f; // game seconds out of the zone before a new approach counts

    std::string warning; // the toast's text

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

private:
    bool IsVehicle(Collider& other) const;

    // Game time the vehicle was last seen in the zone. Every collider inside reports each physics step, and
    // one hidden while inside sends no exit, so the time seen tells an approach from a collider joining in.
    double lastSeen_ = -1.0;
};

} // namespace tf
