// Which scripts an Update pass reaches when scripts are switched on, off, hidden and destroyed around it,
// including changes made by a script during the pass.
#include "common/EngineFixture.h"
#include "platform/engine/Script.h"

#include <functional>
#include <string>
#include <vector>

namespace tf::test {
namespace {

std::vector<std::string> ran;

class Named : public Script {
public:
    std::string label;
    std::function<void()> onUpdate;

protected:
    void Update() override {
        ran.push_back(label);
        if (onUpdate) onUpdate();
    }
};

class ScriptPassTest : public EngineFixture {
protected:
    ScriptPassTest() { ran.clear(); }
    Named* Make(const std::string& label) {
        auto* s = engine->CreateObject(label)->AddComponent<Named>();
        s->label = label;
        return s;
    }
    std::vector<std::string> Frame() {
        ran.clear();
        Step();
        return ran;
    }
};

using Labels = std::vector<std::string>;

// Scripts with one per-frame hook each (or, for Idle, none), counting their calls.
class LateOnly : public Script {
public:
    int calls = 0;

protected:
    void LateUpdate() override { ++calls; }
};
class FixedOnly : public Script {
public:
    int calls = 0;

protected:
    void FixedUpdate() override { ++calls; }
};
class Idle : public Script {};
class FromBase : public Named {}; // its Update is its base class's

TEST_F(ScriptPassTest, EachPassKeepsReachingTheScriptsThatHaveItsHook) {
    auto* late = engine->CreateObject("late")->AddComponent<LateOnly>();
    auto* fixed = engine->CreateObject("fixed")->AddComponent<FixedOnly>();
    engine->CreateObject("idle")->AddComponent<Idle>();
    auto* inherited = engine->CreateObject("inherited")->AddComponent<FromBase>();
    inherited->label = "inherited";
    Named* a = Make("a");
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Frame(), (Labels{"inherited", "a"}));
    EXPECT_EQ(late->calls, 3);
    EXPECT_EQ(fixed->calls, 3);
    late->SetEnabled(false);
    fixed->gameObject()->SetActive(false);
    a->SetEnabled(false);
    Step();
    late->SetEnabled(true);
    fixed->gameObject()->SetActive(true);
    a->SetEnabled(true);
    EXPECT_EQ(Frame(), (Labels{"inherited", "a"}));
    EXPECT_EQ(late->calls, 4);
    EXPECT_EQ(fixed->calls, 4);
}

TEST_F(ScriptPassTest, SwitchedOffOrHiddenScriptsRunAgainOnceBack) {
    Named* a = Make("a");
    Named* b = Make("b");
    Named* c = Make("c");
    EXPECT_EQ(Frame(), (Labels{"a", "b", "c"}));
    b->SetEnabled(false);
    c->gameObject()->SetActive(false);
    EXPECT_EQ(Frame(), (Labels{"a"}));
    EXPECT_EQ(Frame(), (Labels{"a"}));
    c->gameObject()->SetActive(true);
    b->SetEnabled(true);
    EXPECT_EQ(Frame(), (Labels{"a", "b", "c"})) << "engine order, not the order they came back in";
    a->SetEnabled(false);
    a->SetEnabled(true); // off and on within one frame
    EXPECT_EQ(Frame(), (Labels{"a", "b", "c"}));
}

TEST_F(ScriptPassTest, ChangesDuringThePassReachLaterScriptsOnly) {
    Named* a = Make("a");
    Named* b = Make("b");
    Named* c = Make("c");
    Named* d = Make("d");
    Frame(); // all started
    a->SetEnabled(false);
    d->SetEnabled(false);
    EXPECT_EQ(Frame(), (Labels{"b", "c"}));
    // b switches on a script before it (next frame) and one after it (this pass), and hides c.
    b->onUpdate = [&] {
        a->SetEnabled(true);
        d->SetEnabled(true);
        c->gameObject()->SetActive(false);
        b->onUpdate = nullptr;
    };
    EXPECT_EQ(Frame(), (Labels{"b", "d"}));
    EXPECT_EQ(Frame(), (Labels{"a", "b", "d"}));
}

TEST_F(ScriptPassTest, DestroyedAndNewScriptsKeepTheOrder) {
    Named* a = Make("a");
    Make("b");
    Named* c = Make("c");
    engine->Destroy(a->gameObject()); // at the frame's end
    c->onUpdate = [&] {
        Make("e"); // made during the pass: waits for the next frame
        c->onUpdate = nullptr;
    };
    EXPECT_EQ(Frame(), (Labels{"a", "b", "c"}));
    EXPECT_EQ(Frame(), (Labels{"b", "c", "e"}));
    c->SetEnabled(false);
    Make("f");
    EXPECT_EQ(Frame(), (Labels{"b", "e", "f"}));
    c->SetEnabled(true);
    EXPECT_EQ(Frame(), (Labels{"b", "c", "e", "f"}));
}

} // namespace
} // namespace tf::test
