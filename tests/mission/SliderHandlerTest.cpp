// HUD sliders copied into statics, the fork lift that follows the seventh, and the animation number bridge.
#include "mission/SliderHandler.h"

#include "ZoneFixture.h"
#include "mission/ForkLifter.h"
#include "mission/PlayerAnimationController.h"
#include "platform/anim/Animator.h"

namespace tf::test {
namespace {

// BuildSliders belongs inside the scene callback, where the HudCanvas it looks up exists. It
// appends to the slider list without clearing it, so a test should build once.
class SliderHandlerTest : public ZoneFixture {
protected:
    // Ten HUD sliders in -1..1, each bound to its copy operation.
    void BuildSliders(Engine& e) {
        handler = e.CreateObject("Sliders")->AddComponent<SliderHandler>();
        // Slots and operations are parallel arrays: entry i of both belongs to slider i + 1.
        // Reordering one alone would bind a slider to another's copy operation.
        Ref<ui::Slider>* slots[] = {&handler->slider1, &handler->slider2, &handler->slider3, &handler->slider4,
                                    &handler->slider5, &handler->slider6, &handler->slider7, &handler->slider8,
                                    &handler->slider9, &handler->slider10};
        void (SliderHandler::*ops[])() = {&SliderHandler::Slider1Value, &SliderHandler::Slider2Value,
                                          &SliderHandler::Slider3Value, &SliderHandler::Slider4Value,
                                          &SliderHandler::Slider5Value, &SliderHandler::Slider6Value,
                                          &SliderHandler::Slider7Value, &SliderHandler::Slider8Value,
                                          &SliderHandler::Slider9Value, &SliderHandler::Slider10Value};
        for (int i = 0; i < 10; ++i) {
            auto* s = e.Find("HudCanvas")->CreateChild("Slider" + std::to_string(i + 1))->AddComponent<ui::Slider>();
            s->minValue = -1.f;
            // The operation is captured by value because the array holding it is gone by the time
            // a slider fires. The new value passed to the listener is dropped; the operation takes
            // no argument and has to read its slider through the handler's slot.
            s->onValueChanged.AddListener([this, op = ops[i]](float) { (handler->*op)(); });
            *slots[i] = s;
            sliders.push_back(s);
        }
    }

    SliderHandler* handler = nullptr;
    // Counts from zero, so slider seven is sliders[6].
    std::vector<ui::Slider*> sliders;
};

TEST_F(SliderHandlerTest, EachSliderSetsItsOwnStatic) {
    scene = [&](Engine& e) { BuildSliders(e); };
    Play(2);
    // Ten different values, 0.05 to 0.5, show up a crossed pair. The statics are read after the
    // last change, so a slider that overwrites a neighbour's static is caught too.
    for (int i = 0; i < 10; ++i) sliders[static_cast<size_t>(i)]->SetValue(0.05f * float(i + 1));
    const float values[] = {SliderHandler::Slider1Val, SliderHandler::Slider2Val, SliderHandler::Slider3Val,
                            SliderHandler::Slider4Val, SliderHandler::Slider5Val, SliderHandler::Slider6Val,
                            SliderHandler::Slider7Val, SliderHandler::Slider8Val, SliderHandler::Slider9Val,
                            SliderHandler::Slider10Val};
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(values[i], 0.05f * float(i + 1)) << i + 1;
}

TEST_F(SliderHandlerTest, TheForkFollowsSliderSevenWithinItsLimits) {
    SceneObject *fork = nullptr, *control = nullptr;
    scene = [&](Engine& e) {
        BuildSliders(e);
        SceneObject* lifter = e.CreateObject("ForkLifter");
        fork = lifter->CreateChild("Fork");
        control = sliders[6]->gameObject();
        // Hidden beforehand, so that the script has to be what shows it.
        control->SetActive(false);
        auto* script = lifter->AddComponent<ForkLifter>();
        script->FrontLifter = fork;
        script->slider = control;
    };
    Play(2);
    Step();
    EXPECT_TRUE(control->activeSelf()) << "shown on the first frame";

    auto height = [&] { return fork->transform().localPosition().y; };
    sliders[6]->SetValue(0.5f);
    EXPECT_FLOAT_EQ(SliderHandler::Slider7Val, 0.5f);
    // At 0.5 the fork climbs 0.03 in one second. Five more seconds would bring it to 0.18, so the
    // 0.1 below is the upper stop.
    StepSeconds(1.f);
    EXPECT_NEAR(height(), 0.03f, 0.001f);
    // Compared exactly: the depth must hold this constant while the height moves.
    EXPECT_EQ(fork->transform().localPosition().z, 0.1238635f);
    StepSeconds(5.f);
    EXPECT_FLOAT_EQ(height(), 0.1f);

    sliders[6]->SetValue(0.4f); // within the dead band: still
    StepSeconds(1.f);
    EXPECT_FLOAT_EQ(height(), 0.1f);
    // The dead band covers the negative side as well: -0.3 does not lower the fork.
    sliders[6]->SetValue(-0.3f);
    StepSeconds(1.f);
    EXPECT_FLOAT_EQ(height(), 0.1f);

    // Down at the same 0.03 per second although the slider is pushed further than before: 0.1 -
    // 0.06 = 0.04. The next eight seconds would reach -0.2, but the lower stop holds at -0.1.
    sliders[6]->SetValue(-0.9f);
    StepSeconds(2.f);
    EXPECT_NEAR(height(), 0.04f, 0.001f);
    StepSeconds(8.f);
    EXPECT_FLOAT_EQ(height(), -0.1f);
}

class PlayerAnimationControllerTest : public EngineFixture {};

TEST_F(PlayerAnimationControllerTest, PassesTheNumberToTheAnimationPlayer) {
    SceneObject* dog = engine->CreateObject("Dog");
    auto* animator = dog->AddComponent<Animator>();
    auto* controller = dog->AddComponent<PlayerAnimationController>();
    controller->PlayAnimation(3);
    EXPECT_EQ(animator->GetInteger("param"), 3);
    // A negative number must arrive unchanged, neither clamped nor ignored.
    controller->PlayAnimation(-1);
    EXPECT_EQ(animator->GetInteger("param"), -1);

    SceneObject* statue = engine->CreateObject("Statue");
    // Without an Animator on the object, the call must log the object's name instead of using a
    // missing component.
    statue->AddComponent<PlayerAnimationController>()->PlayAnimation(2);
    EXPECT_TRUE(Log::Contains("Statue has no animation player"));
}

} // namespace
} // namespace tf::test
