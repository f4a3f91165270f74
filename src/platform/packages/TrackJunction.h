#pragma once
// Junction switch of a spline track: where a branch leaves the line, and which way trains go.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/packages/SplineTrack.h"

namespace tf {

// Junction switch: a train on `from` passing `atDistance` turns onto `branch` while UseJunction is set.
class TrackJunction : public Component {
public:
    Ref<SplineTrack> from;    // the line the junction sits on
    float atDistance = 0.f;   // where on `from` the branch starts, metres
    Ref<SplineTrack> branch;  // the branch, entered at its start
    bool UseJunction = false; // true: trains take the branch; false: they stay on `from`
};

} // namespace tf
