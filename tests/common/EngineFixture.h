#pragma once
// Test fixture: a fresh engine with in-memory settings, recording audio, scripted input, no window, quiet log, reset
// game statics.
#include "content/GameStatics.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/input/InputModule.h"

#include <gtest/gtest.h>

namespace tf::test {

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() {
        Log::SetEcho(false);
        Log::Clear();
        content::ResetGameStatics();
        engine = std::make_unique<Engine>();
        engine->AddModule<AudioSystem>();
        engine->AddModule<InputModule>();
    }
    ~EngineFixture() override {
        engine.reset();
        content::ResetGameStatics();
    }

    // Runs frames of a fixed step (default 0.02 s: one physics step a frame).
    void Step(int frames = 1, float dt = 0.02f) { engine->RunFrames(frames, dt); }
    // Runs frames until seconds of real time have passed.
    void StepSeconds(float seconds, float dt = 0.02f) {
        int frames = static_cast<int>(seconds / dt + 0.5f);
        engine->RunFrames(frames, dt);
    }
    // Runs frames until the named object is shown, for at most seconds; false if it never shows.
    bool StepUntilShown(const char* name, float seconds = 10.f, float dt = 0.02f) {
        for (int frames = static_cast<int>(seconds / dt + 0.5f); frames > 0 && !engine->Find(name); --frames)
            Step(1, dt);
        return engine->Find(name) != nullptr;
    }
    InputModule& input() { return *engine->GetModule<InputModule>(); }
    // Holds the key down for one frame, then lets it go for one.
    void TapKey(KeyCode key) {
        input().SetKey(key, true);
        Step();
        input().SetKey(key, false);
        Step();
    }
    // Skips the fly-by that opens the first level of a crop, with a key that does nothing else in the game.
    void SkipFlyBy() { TapKey(KeyCode::K); }

    std::unique_ptr<Engine> engine;
};

} // namespace tf::test
