#pragma once
// HazardWarning: a neutral zone a few metres around a hazard (water, a barrier), centred on it. When the
// player's vehicle in it is on a course into the hazard, a short toast warns the driver, once per approach: it
// speaks again only after the vehicle has been out of the zone for a moment. Passing by or leaving says nothing.
#include "platform/engine/Script.h"
#include "platform/math/Vector3.h"

#include <string>

namespace tf {

class HazardWarning : public Script {
public:
    static constexpr float kToastSeconds = 2.5f;  // real seconds the warning stays up
    static constexpr float kRearmSeconds = 0.5f;  // game seconds out of the zone before a new approach counts
    static constexpr float kPathHalfWidth = 1.5f; // half the width of ground a vehicle sweeps, metres

    std::string warning; // the toast's text
    Vector3 hazardSize;  // the hazard's box, centred on this zone and turned with it

    // Whether a vehicle at `from` (world space) moving along `way` runs into the hazard's box widened by the
    // vehicle's path; height is ignored.
    bool OnCourse(const Vector3& from, const Vector3& way) const;

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

private:
    // The vehicle with the zone handler the collider belongs to; nullptr for props and robots.
    SceneObject* VehicleOf(Collider& other) const;
    void Seen(SceneObject& vehicle);

    // Game time the vehicle was last seen in the zone. Every collider inside reports each physics step, and
    // one hidden while inside sends no exit, so the time seen tells an approach from a collider joining in.
    double lastSeen_ = -1.0;
    bool warned_ = false; // this approach has had its warning
    Vector3 lastAt_;      // where the vehicle was last seen, to tell the way it moves
};

} // namespace tf
