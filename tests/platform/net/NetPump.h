#pragma once
// Runs engine frames until a condition holds, letting the network make progress between frames.
#include "platform/engine/Engine.h"
#include "platform/net/NetModule.h"

namespace tf::test {

// Fixed 0.02 s frames; between frames, waits (at most 50 ms) for a transfer to have something to do.
// Returns whether the condition held within maxFrames.
template <class Pred>
bool PumpUntil(Engine& engine, Pred done, int maxFrames = 3000) {
    NetModule& net = NetModule::Of(engine);
    for (int i = 0; i < maxFrames && !done(); ++i) {
        net.WaitForActivity(50);
        engine.Frame(0.02f);
    }
    return done();
}

} // namespace tf::test
