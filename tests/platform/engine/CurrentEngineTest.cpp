/*
 * Checks which engine Engine::Current() names while several are alive: the newest, then the one
 * that last ran a frame, then a survivor as the others are destroyed.
 */
#include "common/EngineFixture.h"

namespace tf {
namespace {

class EngineCurrent : public test::EngineFixture {};

TEST_F(EngineCurrent, CurrentFallsBackToALiveEngineWhateverOrderTheyDie) {
    Engine* fixtureEngine = engine.get();
    auto first = std::make_unique<Engine>();
    auto second = std::make_unique<Engine>();
    EXPECT_EQ(Engine::Current(), second.get());
    first->Frame(0.02f); // running a frame makes an engine current
    EXPECT_EQ(Engine::Current(), first.get());
    first.reset();
    EXPECT_EQ(Engine::Current(), second.get());
    second.reset();
    EXPECT_EQ(Engine::Current(), fixtureEngine);
}

} // namespace
} // namespace tf
