// The code's own invariants stop the program where it breaks them, in the builds that check them.
#include "common/EngineFixture.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

#include <gtest/gtest.h>

namespace tf::test {
namespace {

class InvariantCheckTest : public EngineFixture {
protected:
    void SetUp() override {
#if !defined(TF_ASSERTS)
        // Skipping in SetUp keeps the test body from running, as a build without the checks would
        // not stop where the body expects it to.
        GTEST_SKIP() << "this build does not check invariants (configure with -DTF_ASSERTS=ON)";
#endif
        // This style runs the test binary again for each death check, which avoids forking a
        // process that may have other threads.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
};

TEST_F(InvariantCheckTest, ARefUsedAfterItsTargetDiedStops) {
    Ref<SceneObject> ref(engine->CreateObject("Crate"));
    EXPECT_EQ(ref->name, "Crate") << "a live target is used as usual";
    engine->Destroy(ref.get());
    Step();
    EXPECT_EQ(ref.get(), nullptr) << "get() is the way to ask";
    // The arrow itself must stop the program, and the cast merely discards the value.
    EXPECT_DEATH(static_cast<void>(ref->name), "a Ref was used after its target was destroyed");
    EXPECT_DEATH(static_cast<void>((*ref).name), "a Ref was used after its target was destroyed");
    Ref<SceneObject> empty;
    EXPECT_DEATH(static_cast<void>(empty->name), "or was never set");
}

} // namespace
} // namespace tf::test
