/*
 * Loads registered scenes by index, by name and asynchronously, and checks which objects live on
 * after each switch. The fixture registers three scenes whose builders create a recorded root and
 * a plain child, so the call log shows which roots were destroyed. A load request changes nothing
 * until a later Step, which drops the old scene's objects and runs the new builder. Refs stand in
 * for raw pointers wherever an object may die, because they turn false when it does.
 */
#include "platform/engine/Log.h"
#include "platform/engine/RecordingFixture.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace tf {
namespace {

using test::CallLog;
using test::CallRecorder;
using test::CountOf;

class EngineScene : public test::RecordingFixture {
protected:
    EngineScene() {
        for (auto [index, name] : {std::pair{0, "splash"}, std::pair{1, "menu"}, std::pair{2, "gameplay"}}) {
            const std::string object = std::string(name) + " object";
            // The builder runs at load time, long after this loop, so it holds its own copy of the
            // object name; log is reached through the fixture.
            engine->scenes().Register(index, name, [this, object](Engine& e) {
                SceneObject* o = e.CreateObject(object);
                o->AddComponent<CallRecorder>(log, object);
                o->CreateChild(object + " child");
            });
        }
    }
};

TEST_F(EngineScene, LoadSceneTakesEffectNextFrameAndDestroysTheOldScene) {
    engine->LoadScene(0);
    // -1 is the index while no scene has been loaded; the request itself does not change it.
    EXPECT_EQ(engine->activeSceneIndex(), -1);
    Step();
    EXPECT_EQ(engine->activeSceneIndex(), 0);
    Ref<SceneObject> splash(engine->Find("splash object"));
    ASSERT_TRUE(splash);
    Ref<SceneObject> splashChild(engine->Find("splash object child"));
    // Made by hand while splash is active, so it belongs to that scene and goes with it.
    Ref<SceneObject> runtime(engine->CreateObject("made at runtime"));

    engine->LoadScene("menu");
    EXPECT_EQ(engine->activeSceneIndex(), 0);
    EXPECT_TRUE(splash);
    Step();
    EXPECT_EQ(engine->activeSceneIndex(), 1);
    EXPECT_EQ(engine->activeSceneName(), "menu");
    EXPECT_FALSE(splash);
    EXPECT_FALSE(splashChild);
    EXPECT_FALSE(runtime);
    EXPECT_EQ(CountOf(log, "splash object.OnDestroy"), 1);
    EXPECT_NE(engine->Find("menu object"), nullptr);
    // The menu root and its child: nothing from splash or made at runtime is left over.
    EXPECT_EQ(engine->objectCount(), 2u);
}

TEST_F(EngineScene, ObjectsMadeBeforeAnySceneBelongToTheFirstLoadedOne) {
    Ref<SceneObject> early(engine->CreateObject("early"));
    engine->LoadScene(0);
    Step();
    EXPECT_FALSE(early);
}

TEST_F(EngineScene, ObjectsKeptAcrossLoadsSurviveWithTheirTree) {
    engine->LoadScene(0);
    Step();
    SceneObject* keeper = engine->CreateObject("keeper");
    keeper->AddComponent<CallRecorder>(log, "keeper");
    SceneObject* keeperChild = keeper->CreateChild("keeper child");
    keeperChild->AddComponent<CallRecorder>(log, "keeper child");
    engine->DontDestroyOnLoad(keeper);
    // Marking a child keeps its whole tree as well.
    SceneObject* other = engine->CreateObject("other root");
    // The mark is put on the child, yet other, its root, is expected to survive too.
    engine->DontDestroyOnLoad(other->CreateChild("marked child"));
    std::vector<Ref<SceneObject>> kept{keeper, keeperChild, other, engine->Find("marked child")};

    // Two loads in a row show that the mark outlasts the first switch.
    engine->LoadScene(1);
    Step();
    engine->LoadScene(2);
    Step();
    for (auto& r : kept) EXPECT_TRUE(r);
    EXPECT_EQ(keeper->transform().childCount(), 1);
    EXPECT_EQ(CountOf(log, "keeper.OnDestroy"), 0);
    EXPECT_EQ(CountOf(log, "keeper child.OnDestroy"), 0);
    EXPECT_EQ(CountOf(log, "menu object.OnDestroy"), 1);
    EXPECT_EQ(engine->Find("menu object"), nullptr);
    EXPECT_NE(engine->Find("gameplay object"), nullptr);
}

TEST_F(EngineScene, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    engine->LoadScene(0);
    Step();
    auto op = engine->LoadSceneAsync(2);
    // Has to be set before the load reaches 0.9, or the scene would switch on the frame after.
    op->allowSceneActivation = false;
    EXPECT_FLOAT_EQ(op->progress(), 0.f);
    std::vector<float> progress;
    for (int i = 0; i < 9; ++i) {
        Step();
        progress.push_back(op->progress());
        EXPECT_FALSE(op->isDone());
        EXPECT_EQ(engine->activeSceneIndex(), 0);
    }
    // Progress grows by 0.15 a frame and reaches 0.9 on the sixth; the last three frames show it
    // held there.
    const std::vector<float> expected{0.15f, 0.3f, 0.45f, 0.6f, 0.75f, 0.9f, 0.9f, 0.9f, 0.9f};
    ASSERT_EQ(progress.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(progress[i], expected[i], 1e-6) << "frame " << i + 1;
    EXPECT_NE(engine->Find("splash object"), nullptr);

    op->allowSceneActivation = true;
    EXPECT_FALSE(op->isDone());
    Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.f);
    EXPECT_EQ(engine->activeSceneIndex(), 2);
    EXPECT_EQ(engine->Find("splash object"), nullptr);
    EXPECT_NE(engine->Find("gameplay object"), nullptr);
}

TEST_F(EngineScene, SecondAsyncLoadQueuesBehindTheFirst) {
    auto first = engine->LoadSceneAsync(1);
    auto second = engine->LoadSceneAsync(2);
    int frames = 0;
    // The limit of 20 frames makes a load that never finishes fail the test instead of hanging it.
    while (!first->isDone() && frames < 20) {
        Step();
        ++frames;
        EXPECT_FLOAT_EQ(second->progress(), 0.f);
    }
    ASSERT_TRUE(first->isDone());
    // Six frames to reach 0.9 and a seventh to activate. The second load still stands at 0 then
    // and needs seven frames of its own.
    EXPECT_EQ(frames, 7);
    EXPECT_EQ(engine->activeSceneIndex(), 1);
    EXPECT_FALSE(second->isDone());
    Step(7);
    EXPECT_TRUE(second->isDone());
    EXPECT_EQ(engine->activeSceneIndex(), 2);
    EXPECT_EQ(engine->Find("menu object"), nullptr);
}

TEST_F(EngineScene, UnknownSceneIsRefusedWithAnErrorLine) {
    engine->LoadScene(0);
    Step();
    Log::Clear();
    engine->LoadScene(7);
    engine->LoadScene("nowhere");
    // Even a refused load hands back an operation, and it reports done, so code waiting on it does
    // not wait forever.
    auto op = engine->LoadSceneAsync(9);
    // Eight frames are more than the seven an async load takes, so a scene wrongly accepted would
    // be active by now.
    Step(8);
    EXPECT_EQ(Log::Lines().size(), 3u);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(engine->activeSceneIndex(), 0);
    EXPECT_NE(engine->Find("splash object"), nullptr);
}

} // namespace
} // namespace tf
