/*
 * Plays the "train" and "chase" scenes from loading to their end state and checks what a player
 * would see. The scene tests load by name, find objects by name, tag or type, then work a control
 * or let time run until a hint, a stop or a catch shows. The saved gestures value decides whether
 * the train tutorial runs, so it is set before loading. Waits carry a time limit, so a scene that
 * gets stuck fails instead of hanging.
 */
#include "content/LeftoverScenes.h"

#include "LeftoverFixture.h"
#include "core/PrefsManager.h"
#include "leftover/ArrowPointer.h"
#include "leftover/ArrowThiefPointer.h"
#include "leftover/GameHandler.h"
#include "leftover/PoliceCatchManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Time.h"
#include "platform/packages/TrackJunction.h"
#include "platform/packages/TrainController.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/PressButton.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

namespace tf::test {
namespace {

class LeftoverScenesTest : public LeftoverFixture {
protected:
    // Registers into the running engine's own registry, then loads. The one step gives the new
    // scene's objects a frame before a test looks at them; saved values the scene depends on have
    // to be set before the call.
    void Load(const std::string& name) {
        content::RegisterLeftoverScenes(engine->scenes());
        engine->LoadScene(name);
        Step();
    }
    // False means only that the lookup found nothing, which does not tell a hidden hint from a
    // misspelt name, so the tutorial test sees each hint shown before it expects it gone.
    bool Shown(const char* name) const { return engine->Find(name) != nullptr; }
    ui::Slider& SliderNamed(const char* name) const { return *engine->Find(name)->GetComponent<ui::Slider>(); }
    // Degrees between the arrow's forward axis and the direction to the object.
    static float Off(const SceneObject& arrow, const SceneObject& to) {
        return Vector3::Angle(arrow.transform().forward(), to.transform().position() - arrow.transform().position());
    }
};

TEST_F(LeftoverScenesTest, RegisteredAsTrainAndChaseAfterTheGameScenes) {
    SceneRegistry registry;
    content::RegisterLeftoverScenes(registry);
    ASSERT_NE(registry.Find("train"), nullptr);
    ASSERT_NE(registry.Find("chase"), nullptr);
    EXPECT_EQ(registry.Find("train")->buildIndex, 11);
    EXPECT_EQ(registry.Find("chase")->buildIndex, 12);
}

// Follows the hints in order, hand1 to hand7. Those for the junction and the two brake stops hold
// the clock at time scale 0, so the test has to use the control before it can go on; leaving out a
// step would make later waits time out.
TEST_F(LeftoverScenesTest, TrainTutorialOnAFirstRunTakesThePlayerThroughEveryControl) {
    PrefsManager::SetCurrentLevel(1);
    PrefsManager::SetGestures(0);
    Load("train");
    GameHandler* handler = GameHandler::Instance.get();
    ASSERT_NE(handler, nullptr);
    TrainController* train = handler->trainController.get();
    ASSERT_NE(train, nullptr);
    EXPECT_FALSE(engine->FindObjectsOfType<MeshRenderer>().empty());
    ASSERT_TRUE(Shown("hand1"));

    SliderNamed("SpeedSlider").SetValue(1.f);
    StepSeconds(2.1f);
    EXPECT_FALSE(Shown("hand1"));

    // Before the fork the junction hint holds the game until the junction slider is set to the branch.
    ASSERT_TRUE(StepUntil([&] { return Shown("hand2"); }, 20.f));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.f);
    // Frames still run while the time scale is 0, so exact equality is meant below: the train may
    // not creep at all.
    const float heldAt = train->distance;
    StepSeconds(1.f);
    EXPECT_EQ(train->distance, heldAt);
    // 2 picks the branch; 1, used in a later test, picks the main line. The clock is checked with
    // no step in between, so the slider's change itself has to start it again.
    SliderNamed("JunctionSlider").SetValue(2.f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
    EXPECT_TRUE(handler->conjuction->UseJunction);
    // UseJunction is set at once, but the train changes track only on reaching the fork, so this
    // wait covers the drive there.
    ASSERT_TRUE(StepUntil([&] { return train->track.get() == handler->conjuction->branch.get(); }, 20.f));
    EXPECT_FALSE(Shown("hand2"));
    // The tutorial is saved as done by the time the train is on the branch, although the brake,
    // camera and horn hints are still to come in this run.
    EXPECT_EQ(PrefsManager::GetGestures(), 1);

    // The brake hint, then the camera and horn hints one after another.
    ASSERT_TRUE(StepUntil([&] { return Shown("hand3"); }, 20.f));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.f);
    ASSERT_TRUE(ui::PressButton(*engine, "BrakeButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown("hand4"); }, 4.f));
    EXPECT_FALSE(Shown("hand3"));
    EXPECT_EQ(train->speed(), 0.f);
    SceneObject* overview = engine->Find("OverviewCamera");
    ASSERT_TRUE(ui::PressButton(*engine, "CameraButton"));
    EXPECT_TRUE(overview->GetComponent<Camera>()->enabled());
    ASSERT_TRUE(StepUntil([&] { return Shown("hand5"); }, 4.f));
    EXPECT_FALSE(Shown("hand4"));
    ASSERT_TRUE(ui::PressButton(*engine, "HornButton"));
    StepSeconds(1.1f);
    EXPECT_FALSE(Shown("hand5"));

    // On to the station: its brake hint, then the release hint for a few seconds.
    ASSERT_TRUE(ui::PressButton(*engine, "ReleaseButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown("hand6"); }, 30.f));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.f);
    ASSERT_TRUE(ui::PressButton(*engine, "BrakeButton"));
    ASSERT_TRUE(StepUntil([&] { return Shown("hand7"); }, 2.f));
    EXPECT_FALSE(Shown("hand6"));
    StepSeconds(3.1f);
    EXPECT_FALSE(Shown("hand7"));
}

TEST_F(LeftoverScenesTest, EveryTrainHintStandsOnScreenBesideItsControlCoveringNoneOfTheHud) {
    PrefsManager::SetCurrentLevel(1);
    PrefsManager::SetGestures(0);
    Load("train");
    // Inactive widgets are included because all seven hints are measured in one go, before the
    // later ones have been shown.
    const std::vector<ui::Widget*> widgets = engine->FindObjectsOfType<ui::Widget>(/*includeInactive=*/true);
    // Climbs from the widget to the root, so a widget nested inside a hint counts as part of it.
    // rfind with position 0 can match only at the start of the name.
    auto isHint = [](const ui::Widget* w) {
        for (const Transform* t = &w->transform(); t; t = t->parent())
            if (t->gameObject()->name.rfind("hand", 0) == 0) return true;
        return false;
    };
    // Strict comparisons, so boxes that merely touch do not overlap: one spanning 0 to 100 and one
    // starting at 100 fail the test 100 < 100.
    auto overlap = [](const ui::Rect& a, const ui::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    // Each hint and the control it explains: it stands within a hint's reach of it.
    const struct {
        const char* hand;
        const char* control;
    } hints[] = {{"hand1", "SpeedSlider"},  {"hand2", "JunctionSlider"}, {"hand3", "BrakeButton"},
                 {"hand4", "CameraButton"}, {"hand5", "HornButton"},     {"hand6", "BrakeButton"},
                 {"hand7", "ReleaseButton"}};
    for (const auto& h : hints) {
        SCOPED_TRACE(h.hand);
        const ui::Widget* hint = nullptr;
        const ui::Widget* control = nullptr;
        for (ui::Widget* w : widgets) {
            if (w->gameObject()->name == h.hand) hint = w;
            if (w->gameObject()->name == h.control) control = w;
        }
        ASSERT_TRUE(hint && control);
        const ui::Rect r = hint->ScreenRect();
        EXPECT_GE(r.x, 0.f);
        EXPECT_GE(r.y, 0.f);
        EXPECT_LE(r.x + r.width, 1280.f);
        EXPECT_LE(r.y + r.height, 720.f);
        const ui::Rect c = control->ScreenRect();
        // The control's box grown by 140 on the left and right and 120 above and below, hence the
        // doubled 280 and 240. A 100 by 40 control at (600, 500) gives a reach from 460 to 840
        // across and 380 to 660 down.
        const ui::Rect reach{c.x - 140.f, c.y - 120.f, c.width + 280.f, c.height + 240.f};
        EXPECT_TRUE(overlap(r, reach)) << "far from " << h.control;
        for (const ui::Widget* w : widgets) {
            // Skipping hints leaves out the hint's own box, which would overlap itself, and lets
            // hand3 and hand6 share a place by the same button. The explained control is not
            // skipped, so a hint must stand near it without lying on it.
            if (isHint(w) || w->gameObject()->name == "TrainHud") continue;
            EXPECT_FALSE(overlap(r, w->ScreenRect())) << "covers " << w->gameObject()->name;
        }
    }
}

TEST_F(LeftoverScenesTest, TrainDrivesWithoutHintsOnceTheTutorialWasDone) {
    PrefsManager::SetCurrentLevel(1);
    PrefsManager::SetGestures(1);
    Load("train");
    TrainController* train = GameHandler::Instance->trainController.get();
    SliderNamed("SpeedSlider").SetValue(1.f);
    // Straight on at the fork: the main line.
    SliderNamed("JunctionSlider").SetValue(1.f);
    // No hint may stop the clock now, so 40 seconds run straight through; a hold would show in the
    // time scale or as too short a distance below.
    StepSeconds(40.f);
    for (const char* hand : {"hand1", "hand2", "hand3", "hand4", "hand5", "hand6", "hand7"})
        EXPECT_FALSE(Shown(hand)) << hand;
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
    EXPECT_EQ(train->track->gameObject()->name, "MainLine");
    EXPECT_GT(train->distance, 150.f);
}

TEST_F(LeftoverScenesTest, ChasePoliceWaitsAtTheHideoutAndCatchesTheThiefThere) {
    Load("chase");
    EXPECT_FALSE(engine->FindObjectsOfType<MeshRenderer>().empty());
    SceneObject* police = engine->Find("PoliceCar");
    SceneObject* thief = engine->FindWithTag("Enemy");
    SceneObject* hideout = engine->FindWithTag("PlayerPoint");
    ASSERT_TRUE(police && thief && hideout);
    auto* catcher = police->GetComponent<PoliceCatchManager>();
    SceneObject* beacon = police->transform().Find("Beacon")->gameObject();
    // Local rotation, so that the car's own turning does not pass for a spinning beacon.
    const Quaternion beaconAtStart = beacon->transform().localRotation();

    // The police gets to the hideout long before the thief, and stops there.
    ASSERT_TRUE(StepUntil([&] { return !police->GetComponent<NavMeshAgent>()->enabled(); }, 10.f));
    EXPECT_EQ(police->GetComponent<Animator>()->GetInteger("val"), 1);
    EXPECT_FALSE(catcher->isCaught);
    EXPECT_LT(Vector3::Distance(police->transform().position(), hideout->transform().position()), 1.f);
    EXPECT_GT(Quaternion::Angle(beacon->transform().localRotation(), beaconAtStart), 1.f);

    // The thief runs its route round the block into the waiting car.
    ASSERT_TRUE(StepUntil([&] { return catcher->isCaught; }, 40.f));
    EXPECT_LE(catcher->distance, PoliceCatchManager::kCatchDistance);
    StepSeconds(2.f);
    // The catch does not stop the thief; the two seconds above let it finish its route to the
    // hideout.
    EXPECT_LT(Vector3::Distance(thief->transform().position(), hideout->transform().position()), 0.1f);

    SceneObject* thiefArrow = engine->Find("ThiefArrow");
    EXPECT_LT(Off(*thiefArrow, *thief), 1.f);
    SceneObject* proofArrow = engine->Find("ProofArrow");
    EXPECT_EQ(proofArrow->GetComponent<ArrowPointer>()->target.get(), engine->FindWithTag("Proof"));
    EXPECT_LT(Off(*proofArrow, *engine->FindWithTag("Proof")), 1.f);
    // The backup went to where the thief was first seen.
    EXPECT_LT(Vector3::Distance(engine->Find("BackupCar")->transform().position(), {12, 0, -12}), 0.2f);
    for (const LogLine& line : Log::Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

TEST_F(LeftoverScenesTest, ChaseCameraKeepsPoliceAndThiefInViewAndTheCatchIsAnnounced) {
    Load("chase");
    SceneObject* police = engine->Find("PoliceCar");
    SceneObject* thief = engine->FindWithTag("Enemy");
    ASSERT_TRUE(police && thief);
    auto* catcher = police->GetComponent<PoliceCatchManager>();
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    SceneObject* notice = engine->Find("ChaseHud")->transform().Find("CaughtNotice")->gameObject();
    // Viewport coordinates run from 0 to 1 across the picture, and the 0.02 margin keeps the actor
    // off the very edge, about 26 pixels at 1280 wide. The z test rules out points behind the
    // camera, which can still project into that range.
    auto inView = [&](const SceneObject* actor) {
        const Vector3 v = camera->WorldToViewportPoint(actor->transform().position());
        return v.z > 0.f && v.x > 0.02f && v.x < 0.98f && v.y > 0.02f && v.y < 0.98f;
    };
    // A fixed camera over the whole ground stands up to 58 m from the thief: actors of a metre are specks.
    float farthest = 0.f;
    // Game time bounds the loop at 60 seconds, so that a chase without a catch still ends and the
    // assertion after the loop fails.
    while (!catcher->isCaught && Time::time() < 60.0) {
        StepSeconds(0.5f);
        EXPECT_TRUE(inView(police)) << "police out of the picture at " << Time::time() << " s";
        EXPECT_TRUE(inView(thief)) << "thief out of the picture at " << Time::time() << " s";
        // Compared both ways: no notice before the catch, and none missing in the sample that
        // first sees it.
        EXPECT_EQ(notice->activeSelf(), catcher->isCaught);
        farthest = std::max(farthest, Vector3::Distance(camera->transform().position(), thief->transform().position()));
    }
    ASSERT_TRUE(catcher->isCaught);
    Step();
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_EQ(notice->transform().GetChild(0)->gameObject()->GetComponent<ui::Text>()->text, "Caught!");
    EXPECT_LT(farthest, 40.f);
    // At the catch the two stand together and the camera closes in on them.
    StepSeconds(3.f);
    EXPECT_LT(Vector3::Distance(camera->transform().position(), thief->transform().position()), 12.f);
}

} // namespace
} // namespace tf::test
