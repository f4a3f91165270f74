#pragma once
// Drives a train along spline tracks: speed from a slider, a hand brake, and the junction switches it passes.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/packages/SplineTrack.h"
#include "platform/packages/TrackJunction.h"

#include <vector>

namespace tf {

// Moves its object by distance along `track`, facing the way it runs; stops at the end of an open track.
class TrainController : public Script {
public:
    Ref<SplineTrack> track;        // the track the train is on; switched at junctions
    float distance = 0.f;          // along the track, metres
    float maxSpeed = 15.f;         // speed at full input, metres per second
    float acceleration = 2.f;      // speeding up, and slowing down when the input drops, m/s squared
    float brakeDeceleration = 6.f; // slowing down with the hand brake pulled, m/s squared

    // The speed slider's value, 0 (stand) to 1 (full speed); others are clamped.
    void SetSpeedInput(float value);
    float speedInput() const { return speedInput_; }
    // The hand brake slows the train to a stop and holds it there, whatever the input, until released.
    void PullHandBrake() { handBrake_ = true; }
    void ReleaseHandBrake() { handBrake_ = false; }
    bool handBrakePulled() const { return handBrake_; }
    // Current speed, metres per second.
    float speed() const { return speed_; }

protected:
    void Start() override;
    void Update() override;

private:
    void Move(float delta);
    void PlaceOnTrack();

    float speedInput_ = 0.f;
    float speed_ = 0.f;
    bool handBrake_ = false;
    std::vector<Ref<TrackJunction>> junctions_; // the scene's junctions, found when the train starts
};

} // namespace tf
