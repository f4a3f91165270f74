/*
 * Checks when destruction happens and what goes with it, using small scripts that request it,
 * watch handles or interfere from their own hooks. A request only marks the target: hooks, handles
 * and lookups change when the frame ends, so the tests request, call Step() and then look.
 * CallRecorder entries in the fixture's log prove that OnDisable and OnDestroy ran once, or not at
 * all, and the log is cleared before the part under test so that earlier hooks are not counted.
 */
#include "platform/engine/Log.h"
#include "platform/engine/RecordingFixture.h"
#include "platform/engine/Ref.h"

namespace tf {
namespace {

using test::CallLog;
using test::CallRecorder;
using test::CountOf;

// Destroys its target during Update, with an optional delay.
class Destroyer : public Script {
public:
    Ref<SceneObject> target;
    float delay = 0.f;

protected:
    // Resetting the target makes this a single request. Otherwise a delayed destroy would be asked
    // for again on later frames until the target died.
    void Update() override {
        if (!target) return;
        engine().Destroy(target.get(), delay);
        target.reset();
    }
};

// Notes in LateUpdate whether a handle still reads as present.
class Watcher : public Script {
public:
    Ref<SceneObject> watched;
    std::vector<bool> seen;

protected:
    // LateUpdate follows Update within a frame, so a handle that still reads true here shows that
    // a destroy asked for in Update has not yet taken effect.
    void LateUpdate() override { seen.push_back(static_cast<bool>(watched)); }
};

class EngineDestroy : public test::RecordingFixture {};

TEST_F(EngineDestroy, DestroyTakesEffectAtTheEndOfTheFrame) {
    SceneObject* victim = engine->CreateObject("victim");
    victim->AddComponent<CallRecorder>(log, "v");
    Ref<SceneObject> ref(victim);
    auto* destroyer = engine->CreateObject("destroyer")->AddComponent<Destroyer>();
    auto* watcher = engine->CreateObject("watcher")->AddComponent<Watcher>();
    watcher->watched = ref;
    Step();
    destroyer->target = ref;
    Step();
    // The first true is from the frame before the request, the second from the very frame in which
    // Destroy was called.
    EXPECT_EQ(watcher->seen, (std::vector<bool>{true, true}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(engine->Find("victim"), nullptr);
    EXPECT_EQ(CountOf(log, "v.OnDisable"), 1);
    EXPECT_EQ(CountOf(log, "v.OnDestroy"), 1);
    EXPECT_EQ(log.back(), "v.OnDestroy");

    // Destroyed outside a frame: still there until the next frame ends.
    Ref<SceneObject> other(engine->CreateObject("other"));
    engine->Destroy(other.get());
    EXPECT_TRUE(other);
    Step();
    EXPECT_FALSE(other);
}

TEST_F(EngineDestroy, DelayedDestroyWaitsForItsGameTime) {
    auto* destroyer = engine->CreateObject("destroyer")->AddComponent<Destroyer>();
    Ref<SceneObject> victim(engine->CreateObject("victim"));
    destroyer->target = victim;
    destroyer->delay = 0.1f;
    // The fifth step ends at 0.10, short of 0.12, and the sixth reaches it.
    Step(5); // destroy asked at 0.02, due at 0.12
    EXPECT_TRUE(victim);
    Step();
    EXPECT_FALSE(victim);
}

TEST_F(EngineDestroy, DestroyingAParentDestroysItsWholeTree) {
    SceneObject* root = engine->CreateObject("root");
    SceneObject* child = root->CreateChild("child");
    SceneObject* grandchild = child->CreateChild("grandchild");
    SceneObject* hiddenChild = root->CreateChild("hidden");
    hiddenChild->AddComponent<CallRecorder>(log, "hidden-awake");
    // The recorder was added while the object was active, so it has already awoken. Hiding it logs
    // OnDisable now, and log.clear() below drops that entry.
    hiddenChild->SetActive(false);
    SceneObject* neverShown = engine->CreateObject("never-shown", root);
    // Hidden before the recorder is added, so that script never awakes and has no OnDestroy to
    // receive.
    neverShown->SetActive(false);
    neverShown->AddComponent<CallRecorder>(log, "never");
    root->AddComponent<CallRecorder>(log, "root");
    child->AddComponent<CallRecorder>(log, "child");
    grandchild->AddComponent<CallRecorder>(log, "grandchild");
    std::vector<Ref<SceneObject>> refs{root, child, grandchild, hiddenChild, neverShown};
    Ref<SceneObject> bystander(engine->CreateObject("bystander"));
    const size_t before = engine->objectCount();
    Step();
    log.clear();

    engine->Destroy(child);
    engine->Destroy(root); // the child's own request is folded in
    Step();
    for (auto& r : refs) EXPECT_FALSE(r);
    EXPECT_TRUE(bystander);
    // Five objects go: root, child, grandchild, hidden and never-shown. The bystander was counted
    // in before and stays.
    EXPECT_EQ(engine->objectCount(), before - 5);
    for (const char* label : {"root", "child", "grandchild", "hidden-awake"})
        EXPECT_EQ(CountOf(log, std::string(label) + ".OnDestroy"), 1) << label;
    EXPECT_EQ(CountOf(log, "hidden-awake.OnDisable"), 0); // it was already disabled
    EXPECT_EQ(CountOf(log, "never.OnDestroy"), 0);        // never active, never awoken
}

TEST_F(EngineDestroy, DestroyingAChildLeavesTheParent) {
    SceneObject* root = engine->CreateObject("root");
    SceneObject* a = root->CreateChild("a");
    root->CreateChild("b");
    engine->Destroy(a);
    Step();
    ASSERT_EQ(root->transform().childCount(), 1);
    // The remaining child moves down to index 0.
    EXPECT_EQ(root->transform().GetChild(0)->gameObject()->name, "b");
}

TEST_F(EngineDestroy, DestroyingAComponentRemovesOnlyThatComponent) {
    SceneObject* o = engine->CreateObject("o");
    auto* first = o->AddComponent<CallRecorder>(log, "first");
    auto* second = o->AddComponent<CallRecorder>(log, "second");
    Ref<CallRecorder> firstRef(first);
    Step();
    log.clear();
    engine->Destroy(first);
    // The component is still found between the request and the end of the frame.
    EXPECT_EQ(o->GetComponent<CallRecorder>(), first);
    Step();
    EXPECT_FALSE(firstRef);
    EXPECT_EQ(o->GetComponent<CallRecorder>(), second);
    EXPECT_EQ(o->components().size(), 1u);
    EXPECT_EQ(CountOf(log, "first.OnDisable"), 1);
    EXPECT_EQ(CountOf(log, "first.OnDestroy"), 1);
    EXPECT_EQ(CountOf(log, "second.OnDestroy"), 0);
    log.clear();
    Step();
    // The exact log shows that first gets no more hooks and that second carries on without a new
    // Awake or Start.
    EXPECT_EQ(log, (CallLog{"second.FixedUpdate", "second.Update", "second.LateUpdate"}));
}

// Counts the frames its routine has run.
class Ticking : public Script {
public:
    int ticks = 0;
    // The routine has no end of its own, so it stops only when the engine drops it.
    Routine Tick() {
        for (;;) {
            co_await NextFrame{};
            ++ticks;
        }
    }
};

// Misbehaves while its tree is destroyed: moves a child out, adds a child and restarts a sibling's routine.
class UnrulyDestroyHooks : public Script {
public:
    Ref<SceneObject> child;
    Ref<SceneObject> elsewhere;
    Ref<Ticking> sibling;

protected:
    // Runs while root is being torn down. If the move were allowed, child would escape the
    // destruction of its tree.
    void OnDisable() override { child->transform().SetParent(&elsewhere->transform()); }
    // By now the object is dying, so the new child cannot be attached to it, and the sibling's new
    // routine must not be kept running.
    void OnDestroy() override {
        engine().CreateObject("late child", gameObject());
        sibling->StartCoroutine(sibling->Tick());
    }
};

TEST_F(EngineDestroy, DestructionHooksCannotLeaveObjectsOrRoutinesBehind) {
    SceneObject* root = engine->CreateObject("root");
    SceneObject* elsewhere = engine->CreateObject("elsewhere");
    auto* ticking = root->AddComponent<Ticking>();
    auto* unruly = root->AddComponent<UnrulyDestroyHooks>();
    unruly->child = root->CreateChild("child");
    unruly->elsewhere = elsewhere;
    unruly->sibling = ticking;
    // A separate handle is needed because unruly dies with root and its own members can't be read
    // afterwards.
    Ref<SceneObject> child = unruly->child;
    Step();
    // Clearing here means the two lines counted at the end come from the destruction alone.
    Log::Clear();

    engine->Destroy(root);
    Step(3);
    EXPECT_FALSE(child);
    EXPECT_EQ(elsewhere->transform().childCount(), 0);
    EXPECT_EQ(engine->runningRoutineCount(), 0u);
    SceneObject* late = engine->Find("late child");
    ASSERT_NE(late, nullptr);
    // The object created in OnDestroy does exist, but at the top level, since attaching it to the
    // dying root was refused.
    EXPECT_EQ(late->transform().parent(), nullptr);
    EXPECT_EQ(Log::Lines().size(), 2u); // both refused re-parentings
}

} // namespace
} // namespace tf
