// Where the frame loop charges its wall time: script hooks to scripts, the physics step to physics, trigger
// messages to triggers even when the physics step sends them, and nothing between frames.
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Script.h"
#include "platform/physics/BoxCollider.h"

#include <gtest/gtest.h>

#include <chrono>

namespace tf::test {
namespace {

using std::chrono::milliseconds;

// Busy until the steady clock has moved on by at least d, so each phase is known to hold that much.
void Spin(milliseconds d) {
    const auto until = std::chrono::steady_clock::now() + d;
    while (std::chrono::steady_clock::now() < until) {}
}

class SpinningScript : public Script {
public:
    int triggers = 0;

protected:
    void Update() override { Spin(milliseconds(2)); }
    void OnTriggerEnter(Collider&) override {
        ++triggers;
        Spin(milliseconds(3));
    }
};

// A physics stand-in: its step takes a while, then delivers a trigger message from inside the step.
class SpinningPhysics : public EngineModule {
public:
    SceneObject* target = nullptr;
    Collider* other = nullptr;
    void PhysicsStep(float) override {
        Spin(milliseconds(4));
        Engine::Get().SendTrigger(*target, TriggerPhase::Enter, *other);
    }
};

double Ms(const FramePhaseTimer& timer, FramePhase phase) { return timer.Seconds(phase) * 1000.0; }

TEST(FramePhaseTimer, ChargesEachPhaseItsOwnTimeAndNothingBetweenFrames) {
    Log::SetEcho(false);
    Engine engine;
    SceneObject* object = engine.CreateObject("Spinner");
    auto* script = object->AddComponent<SpinningScript>();
    auto* zone = engine.CreateObject("Zone")->AddComponent<BoxCollider>();
    auto& physics = engine.AddModule<SpinningPhysics>();
    physics.target = object;
    physics.other = zone;

    FramePhaseTimer& timer = engine.phases();
    timer.SetEnabled(true);
    timer.Reset();
    const auto before = std::chrono::steady_clock::now();
    engine.Frame(0.02f); // one fixed step
    const double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
    ASSERT_EQ(script->triggers, 1);
    EXPECT_EQ(timer.frames(), 1u);
    EXPECT_GE(Ms(timer, FramePhase::Scripts), 2.0);
    EXPECT_GE(Ms(timer, FramePhase::Triggers), 3.0);
    EXPECT_GE(Ms(timer, FramePhase::Physics), 4.0);
    // The phases split the frame: the handler's time, spent inside the step, is not counted twice.
    EXPECT_GE(timer.FrameSeconds() * 1000.0, 9.0);
    EXPECT_LE(timer.FrameSeconds() * 1000.0, wallMs);

    const double framesSoFar = timer.FrameSeconds();
    Spin(milliseconds(5));
    EXPECT_GE(Ms(timer, FramePhase::Outside), 5.0);
    EXPECT_EQ(timer.FrameSeconds(), framesSoFar) << "time between frames is not frame time";

    timer.Reset();
    EXPECT_EQ(timer.frames(), 0u);
    for (FramePhase phase : {FramePhase::Other, FramePhase::Scripts, FramePhase::Physics, FramePhase::Triggers})
        EXPECT_EQ(timer.Seconds(phase), 0.0);
}

TEST(FramePhaseTimer, ChargesNothingUntilSwitchedOn) {
    Log::SetEcho(false);
    Engine engine;
    engine.CreateObject("Spinner")->AddComponent<SpinningScript>();
    FramePhaseTimer& timer = engine.phases();
    EXPECT_FALSE(timer.enabled()) << "off by default";
    engine.Frame(0.02f);
    EXPECT_EQ(timer.FrameSeconds(), 0.0);
    EXPECT_EQ(timer.frames(), 1u) << "frames are counted while off";

    timer.SetEnabled(true);
    engine.Frame(0.02f);
    EXPECT_GE(Ms(timer, FramePhase::Scripts), 2.0);
    timer.SetEnabled(false);
    const double charged = timer.FrameSeconds();
    engine.Frame(0.02f);
    EXPECT_EQ(timer.FrameSeconds(), charged) << "switched off again, it keeps what it had";
}

} // namespace
} // namespace tf::test
