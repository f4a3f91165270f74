/*
 * Exercises the handler that runs a level's chain of objectives, from the first activation to the
 * request for the level-complete menu. A test starts a level through the fixture, builds a chain
 * from props that start hidden, and gives it to AddHandler, which also fills the shared fade and
 * highlight pointers. One step then lets the handler set itself up before the chain is begun with
 * InitObjeiveMech, or by LevelIntro in the last test. After that, Progressed or EnemyKilled moves
 * the chain on while the clock is stepped to moments just before and after an expected change.
 * Delays run on game time, so tests that wait on them call Continue first to leave the statement
 * panel.
 */
#include "mission/ObjectiveHandler.h"

#include "MissionFixture.h"
#include "mission/LevelIntro.h"
#include "platform/engine/Time.h"

namespace tf::test {
namespace {

// Stands in for the intro camera component.
class IntroCamera : public Behaviour {};

class ObjectiveHandlerTest : public MissionFixture {
protected:
    // Props start hidden, so one found active later was switched on by the chain or the intro and
    // not by its creation.
    SceneObject* Prop(const std::string& name) {
        SceneObject* o = engine->CreateObject(name);
        o->SetActive(false);
        return o;
    }
    static Objective Goal(ObjectiveTypes type, std::vector<AssociatedObject> objects) {
        return {type, std::move(objects)};
    }

    // Adds the handler to the running gameplay scene with one chain per level index (all copies of chain).
    ObjectiveHandler* AddHandler(const std::vector<Objective>& chain, int chainIndex = 0) {
        // The batch lives until the method returns, so the component, its chain, the fade image
        // and the label are all set within its scope.
        auto batch = engine->BatchActivation();
        SceneObject* o = engine->CreateObject("Objectives");
        auto* h = o->AddComponent<ObjectiveHandler>();
        // Valid chain indexes are 0 to 20. Only the entry at chainIndex receives the chain; the
        // entries that resize adds stay empty, so a test sees its props react only if the handler
        // picked that very index.
        h->AllObjectives.resize(21);
        h->AllObjectives[static_cast<size_t>(chainIndex)].All = chain;
        fade = Panel(engine->Find("HudCanvas"), "ToFade", false)->GetComponent<ui::Image>();
        // Starting from zero lets a test compare alpha directly with the seconds elapsed since the
        // fade began.
        fade->color.a = 0.f;
        h->toFade = fade;
        highlight = Panel(engine->Find("HudCanvas"), "Highlight", false);
        h->lastcheckpointtext = Label(highlight, "Checkpoint");
        return h;
    }

    ui::Image* fade = nullptr;
    SceneObject* highlight = nullptr;
};

TEST_F(ObjectiveHandlerTest, AChainOfOneAsksForLevelCompleteWithoutAFade) {
    StartGameplay(1);
    Continue();
    SceneObject* marker = Prop("Marker");
    ObjectiveHandler* h = AddHandler({Goal(ObjectiveTypes::Secure, {{true, marker}})});
    EXPECT_EQ(ObjectiveHandler::instance.get(), h);
    Step(1);
    EXPECT_FALSE(h->Started);

    h->InitObjeiveMech();
    EXPECT_TRUE(h->Started);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(h->selectedPlayer.get(), nullptr);
    // The player is still null right after the chain starts and is filled in within 0.06 s, so
    // code that needs it cannot rely on it in the same call.
    StepSeconds(0.06f);
    EXPECT_EQ(h->selectedPlayer.get(), g.levels->selectPlayer.get());

    h->Progressed();
    EXPECT_EQ(h->Progress, 1);
    EXPECT_FALSE(h->fading);
    EXPECT_FALSE(fade->gameObject()->activeSelf());
    // The two waits bracket the delay before the menu: still hidden 2.4 s after Progressed, shown
    // at 2.4 + 0.12 = 2.52 s.
    StepSeconds(2.4f);
    EXPECT_FALSE(g.levelCompleteMenu->activeSelf());
    StepSeconds(0.12f);
    EXPECT_TRUE(g.levelCompleteMenu->activeSelf());
    EXPECT_TRUE(marker->activeSelf()); // nothing is swapped after the last step

    // A finished chain asks for nothing more.
    g.hud->HideLevelComplete();
    h->Progressed();
    // Three seconds is longer than the 2.52 s that sufficed before, so a second request would have
    // brought the menu back by now. Progress also stays at the chain length, 1.
    StepSeconds(3.f);
    EXPECT_FALSE(g.levelCompleteMenu->activeSelf());
    EXPECT_EQ(h->Progress, 1);
}

TEST_F(ObjectiveHandlerTest, FadeCoversTheSwapOfObjectsAndStandsStillWithTime) {
    StartGameplay(2);
    Continue();
    SceneObject* gone = Prop("Gone");
    SceneObject* kept = Prop("Kept");
    SceneObject* next = Prop("Next");
    // Level 2 reads index 1. The flag beside each object decides whether it is hidden when its
    // objective ends; it has no say in whether it is shown at the start, so both gone and kept
    // come on.
    ObjectiveHandler* h = AddHandler(
        {Goal(ObjectiveTypes::Secure, {{true, gone}, {false, kept}}), Goal(ObjectiveTypes::Secure, {{true, next}})}, 1);
    Step(1);
    h->InitObjeiveMech();
    EXPECT_TRUE(gone->activeSelf() && kept->activeSelf());
    EXPECT_FALSE(next->activeSelf());

    h->Progressed();
    EXPECT_TRUE(h->fading && h->fadeIn && !h->fadeOut);
    EXPECT_TRUE(fade->gameObject()->activeSelf());
    StepSeconds(0.3f);
    // Alpha climbs by about 1 per second, so 0.3 s gives roughly 0.3. The swap has not happened
    // yet, because the picture is not covered enough.
    EXPECT_NEAR(fade->color.a, 0.3f, 0.021f);
    EXPECT_TRUE(gone->activeSelf());
    EXPECT_FALSE(next->activeSelf());

    // Frozen game time holds the fade where it is.
    Time::SetTimeScale(0.f);
    const float held = fade->color.a;
    Step(30);
    EXPECT_FLOAT_EQ(fade->color.a, held);
    Time::SetTimeScale(1.f);

    // Frozen steps do not count, so this is 0.3 + 0.14 = 0.44 s into the fade. The swap and the
    // turn to fading out therefore fall between 0.3 s and 0.44 s, and by 0.94 s the fade is over
    // and its object hidden.
    StepSeconds(0.14f);
    EXPECT_TRUE(h->fadeOut);
    EXPECT_FALSE(gone->activeSelf());
    EXPECT_TRUE(kept->activeSelf()); // not marked to go with its objective
    EXPECT_TRUE(next->activeSelf());

    StepSeconds(0.5f);
    EXPECT_FALSE(h->fading || h->fadeIn || h->fadeOut);
    EXPECT_FALSE(fade->gameObject()->activeSelf());
    EXPECT_FALSE(g.levelCompleteMenu->activeSelf());
}

TEST_F(ObjectiveHandlerTest, AKillObjectiveNeedsEveryKill) {
    StartGameplay(3);
    Continue();
    SceneObject* post = Prop("Post");
    std::vector<SceneObject*> targets = {Prop("T1"), Prop("T2"), Prop("T3")};
    SceneObject* after = Prop("After");
    ObjectiveHandler* h =
        AddHandler({Goal(ObjectiveTypes::Secure, {{true, post}}),
                    Goal(ObjectiveTypes::Kill, {{true, targets[0]}, {true, targets[1]}, {true, targets[2]}}),
                    Goal(ObjectiveTypes::Secure, {{true, after}})},
                   2);
    Step(1);
    h->InitObjeiveMech();

    h->EnemyKilled(); // a Secure objective ignores kills
    EXPECT_EQ(h->Progress, 0);
    EXPECT_EQ(h->Enemies, 0);

    h->Progressed();
    StepSeconds(1.f);
    // The kill count is taken from the objective's own object list, three targets here, and only
    // once that objective becomes current; it was still 0 during the Secure step.
    EXPECT_EQ(h->Enemies, 3);
    for (SceneObject* t : targets) EXPECT_TRUE(t->activeSelf());
    h->EnemyKilled();
    h->EnemyKilled();
    // Two of three kills leave Progress at 1; the third moves it to 2 in the same call, without a
    // separate Progressed.
    EXPECT_EQ(h->Progress, 1);
    h->EnemyKilled();
    EXPECT_EQ(h->Progress, 2);
    StepSeconds(1.f);
    EXPECT_TRUE(after->activeSelf());
}

TEST_F(ObjectiveHandlerTest, LevelsAbove21RunTheFirstChain) {
    // Levels up to 21 use level minus one, so 21 reads index 20, the last entry. From 22 on the
    // index falls back to 0.
    const struct { int level, chain; } cases[] = {{1, 0}, {21, 20}, {22, 0}, {25, 0}, {30, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        StartGameplay(c.level);
        SceneObject* marker = Prop("Marker");
        ObjectiveHandler* h = AddHandler({Goal(ObjectiveTypes::Secure, {{true, marker}})}, c.chain);
        Step(1);
        EXPECT_EQ(h->currentLevel, c.chain);
        h->InitObjeiveMech();
        EXPECT_TRUE(marker->activeSelf());
    }
}

TEST_F(ObjectiveHandlerTest, CheckpointHighlightTimings) {
    const struct {
        bool late;
        float on, off;
    } cases[] = {{true, 3.f, 15.f}, {false, 0.1f, 5.f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.late ? "checklastobjective" : "settextontext");
        StartGameplay(4);
        Continue();
        // The objective has no objects and the chain is never started, so the highlight is shown
        // to work independently of both.
        ObjectiveHandler* h = AddHandler({Goal(ObjectiveTypes::Secure, {})});
        Step(1);
        if (c.late) h->checklastobjective("Checkpoint 3");
        else h->settextontext("Checkpoint 4");
        EXPECT_EQ(h->lastcheckpointtext->text, c.late ? "Checkpoint 3" : "Checkpoint 4");
        // The checks fall 0.04 s before and 0.02 s after each switch. For on = 3 and off = 15 they
        // come at 2.96, 3.02, 14.96 and 15.02 s; for 0.1 and 5 at 0.06, 0.12, 4.96 and 5.02 s.
        StepSeconds(c.on - 0.04f);
        EXPECT_FALSE(highlight->activeSelf());
        StepSeconds(0.06f);
        EXPECT_TRUE(highlight->activeSelf());
        StepSeconds(c.off - c.on - 0.06f);
        EXPECT_TRUE(highlight->activeSelf());
        StepSeconds(0.06f);
        EXPECT_FALSE(highlight->activeSelf());
    }
}

TEST_F(ObjectiveHandlerTest, LevelIntroPlaysItsShotOnGameTimeThenStartsTheChain) {
    StartGameplay(5);
    SceneObject* marker = Prop("Marker");
    ObjectiveHandler* h = AddHandler({Goal(ObjectiveTypes::Secure, {{true, marker}})}, 4);
    Step(1);

    SceneObject* dummy = engine->CreateObject("CamDummie");
    dummy->transform().SetRotation(Quaternion::Euler(10.f, 30.f, 0.f));
    SceneObject* extra = Prop("IntroProp");
    LevelIntro* intro = nullptr;
    SceneObject* camObject = nullptr;
    {
        // The inner block ends the batch before the checks below, which expect the camera to have
        // taken the dummy's rotation and the extra prop to be on without a single step.
        auto batch = engine->BatchActivation();
        camObject = engine->CreateObject("IntroCamera");
        auto* cam = camObject->AddComponent<IntroCamera>();
        intro = camObject->AddComponent<LevelIntro>();
        intro->Cam = cam;
        intro->CamDummie = dummy;
        intro->DontRotate = true;
        intro->ToEnable = {extra};
        intro->delay = 1.f;
    }
    EXPECT_NEAR(Quaternion::Angle(camObject->transform().rotation(), dummy->transform().rotation()), 0.f, 1e-3f);
    EXPECT_TRUE(extra->activeSelf());

    Step(100); // the statement panel holds game time still
    EXPECT_FALSE(h->Started);
    Continue();
    // The intro's delay is 1 s of game time, counted from Continue: nothing at 0.96 s, then at
    // 1.02 s the chain is started and the intro's objects are switched off.
    StepSeconds(0.96f);
    EXPECT_FALSE(h->Started);
    StepSeconds(0.06f);
    EXPECT_TRUE(h->Started);
    EXPECT_EQ(h->Progress, 0);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_FALSE(extra->activeSelf());
    EXPECT_FALSE(dummy->activeSelf());
    EXPECT_FALSE(camObject->activeSelf());
    EXPECT_EQ(camObject->GetComponent<LevelIntro>(), nullptr);
    EXPECT_NE(camObject->GetComponent<IntroCamera>(), nullptr);
}

} // namespace
} // namespace tf::test
