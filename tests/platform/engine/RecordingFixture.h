#pragma once
// Engine fixture with a call log; the engine goes first, so teardown hooks still have a log to write to.
#include "common/EngineFixture.h"
#include "platform/engine/CallRecorder.h"

namespace tf::test {

class RecordingFixture : public EngineFixture {
protected:
    ~RecordingFixture() override { engine.reset(); }
    CallLog log;
};

} // namespace tf::test
