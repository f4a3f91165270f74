/*
 * Eases a speed towards its target each frame, turns it into a distance to travel and puts the
 * object at the resulting place on the track. Move spends that distance piece by piece, changing
 * `track` at switched junctions and starting again from 0 on loops. Start collects the junctions
 * once, and Move checks their switches afresh on each pass.
 */
#include "platform/packages/TrainController.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"

namespace tf {
namespace {
// Junction hand-overs one frame's move may pass through.
constexpr int kMaxHandOversPerMove = 8;
} // namespace

void TrainController::SetSpeedInput(float value) { speedInput_ = Mathf::Clamp01(value); }

void TrainController::Start() {
    for (TrackJunction* j : engine().FindObjectsOfType<TrackJunction>()) junctions_.emplace_back(j);
    PlaceOnTrack();
}

void TrainController::Update() {
    const float dt = Time::deltaTime();
    const float target = handBrake_ ? 0.f : speedInput_ * maxSpeed;
    const float rate = handBrake_ ? brakeDeceleration : acceleration;
    speed_ = Mathf::MoveTowards(speed_, target, rate * dt);
    if (speed_ > 0.f) Move(speed_ * dt);
    PlaceOnTrack();
}

void TrainController::Move(float delta) {
    // The limit also ends the work on a very short loop; distance left after the last pass is
    // dropped.
    for (int step = 0; step < kMaxHandOversPerMove && delta > 0.f; ++step) {
        SplineTrack* line = track.get();
        if (!line) return;
        // The first switched junction ahead within this move hands the train over to its branch.
        TrackJunction* next = nullptr;
        for (auto& ref : junctions_) {
            TrackJunction* j = ref.get();
            if (!j || !j->UseJunction || !j->branch || j->from.get() != line) continue;
            // The lower bound is strict, so a junction exactly at the train's position counts as
            // already passed.
            if (j->atDistance > distance && j->atDistance <= distance + delta &&
                (!next || j->atDistance < next->atDistance))
                next = j;
        }
        if (next) {
            // From 95 with 10 to go and a junction at 98, 3 are used up and the other 7 carry on
            // along the branch.
            delta -= next->atDistance - distance;
            track = next->branch;
            distance = 0.f;
            continue;
        }
        const float len = line->length();
        if (distance + delta < len) {
            distance += delta;
            return;
        }
        if (line->loop && len > 0.f) {
            // On a 100 m loop, 5 m from 98 uses 2 to reach the join and continues with 3 from 0.
            delta -= len - distance;
            distance = 0.f;
            continue;
        }
        // End of an open line: the train stops there.
        distance = len;
        // Dropping the speed as well makes the train pull away from rest if it can move again.
        speed_ = 0.f;
        return;
    }
}

void TrainController::PlaceOnTrack() {
    SplineTrack* line = track.get();
    if (!line) return;
    transform().SetPosition(line->PositionAt(distance));
    transform().SetRotation(Quaternion::LookRotation(line->DirectionAt(distance)));
}

} // namespace tf
