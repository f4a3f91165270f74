/*
 * Checks which script hooks run, and in what order, when objects are shown, hidden or moved and
 * when scripts are switched on or off. Recorders on the objects append their name and the hook to
 * one shared log, which is cleared after the set-up so that only the calls under test remain. The
 * hooks checked here run inside the call that causes them, with no frame in between.
 */
#include "platform/engine/RecordingFixture.h"

namespace tf {
namespace {

using test::CallLog;
using test::CallRecorder;

class EngineActivation : public test::RecordingFixture {};

TEST_F(EngineActivation, ParentActivationReachesChildrenThatAreActiveThemselves) {
    SceneObject* parent = engine->CreateObject("parent");
    SceneObject* child = parent->CreateChild("child");
    SceneObject* hidden = parent->CreateChild("hidden");
    SceneObject* grandchild = child->CreateChild("grandchild");
    // Hidden before it gets its recorder, so that script does not wake during the set-up. This is
    // what lets the last check see its Awake.
    hidden->SetActive(false);
    parent->AddComponent<CallRecorder>(log, "parent");
    child->AddComponent<CallRecorder>(log, "child");
    hidden->AddComponent<CallRecorder>(log, "hidden");
    grandchild->AddComponent<CallRecorder>(log, "grandchild");
    Step();
    log.clear();

    parent->SetActive(false);
    // The parent comes first, then its descendants downwards. The hidden child is missing because
    // it was not active before.
    EXPECT_EQ(log, (CallLog{"parent.OnDisable", "child.OnDisable", "grandchild.OnDisable"}));
    EXPECT_FALSE(grandchild->activeInHierarchy());
    EXPECT_TRUE(grandchild->activeSelf());
    EXPECT_FALSE(parent->activeSelf());
    Step();
    EXPECT_EQ(log.size(), 3u); // no hooks on an inactive tree

    log.clear();
    parent->SetActive(true);
    EXPECT_EQ(log, (CallLog{"parent.OnEnable", "child.OnEnable", "grandchild.OnEnable"}));
    EXPECT_TRUE(grandchild->activeInHierarchy());
    EXPECT_FALSE(hidden->activeInHierarchy());

    // The hidden child wakes only when shown itself.
    log.clear();
    hidden->SetActive(true);
    // Awake was held back until the object first became active, and OnEnable follows it directly.
    EXPECT_EQ(log, (CallLog{"hidden.Awake", "hidden.OnEnable"}));
}

TEST_F(EngineActivation, ReparentingUnderAnInactiveObjectDeactivates) {
    SceneObject* hiddenParent = engine->CreateObject("hidden parent");
    hiddenParent->SetActive(false);
    SceneObject* o = engine->CreateObject("o");
    o->AddComponent<CallRecorder>(log, "o");
    log.clear();
    // The object's own flag is not touched; the new parent alone makes it inactive, and moving it
    // back to the top level undoes that.
    o->transform().SetParent(&hiddenParent->transform());
    EXPECT_FALSE(o->activeInHierarchy());
    EXPECT_EQ(log, (CallLog{"o.OnDisable"}));
    o->transform().SetParent(nullptr);
    EXPECT_TRUE(o->activeInHierarchy());
    EXPECT_EQ(log, (CallLog{"o.OnDisable", "o.OnEnable"}));
}

TEST_F(EngineActivation, DisablingAScriptSendsOnDisableOnlyWhenItWasEnabled) {
    SceneObject* o = engine->CreateObject("o");
    auto* s = o->AddComponent<CallRecorder>(log, "s");
    log.clear();
    s->SetEnabled(false);
    // With the script already disabled, hiding and showing its object sends it nothing, and
    // disabling it again is no change either. Four calls therefore leave one entry.
    o->SetActive(false);
    o->SetActive(true);
    s->SetEnabled(false);
    EXPECT_EQ(log, (CallLog{"s.OnDisable"}));
    s->SetEnabled(true);
    EXPECT_EQ(log, (CallLog{"s.OnDisable", "s.OnEnable"}));
}

} // namespace
} // namespace tf
