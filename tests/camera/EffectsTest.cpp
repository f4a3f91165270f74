/*
 * Checks the visual effects that are driven frame by frame: a glitch pass on a camera, two texture
 * scrollers, and an on-screen panel that feeds a light, a water material and a mirror. The glitch
 * tests compare an engine without image effects with one that has them. The panel tests use a
 * recording GUI, which lists what was drawn and accepts simulated drags and clicks. A value
 * entered there passes through the panel to the mirror or the material, so checks on it come after
 * further frames.
 */
#include "camera/Aniamtion.h"
#include "camera/FrameCount.h"
#include "camera/GlitchImageEffect.h"
#include "camera/MirrorReflection.h"
#include "camera/WaterAnimation.h"

#include "camera/CameraFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/EffectShaders.h"
#include "platform/render/ImageEffects.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/RecordingGuiModule.h"

#include <vector>

namespace tf::test {
namespace {

using Assets::Scripts::GlitchImageEffect;

class EffectsTest : public CameraFixture {
protected:
    // An engine that draws (image effects are supported), without opening a window.
    void DrawingEngine() {
        // The old engine is destroyed before the statics are reset and the new one is built.
        // Objects made earlier go with it, so call this before creating any.
        engine.reset();
        content::ResetGameStatics();
        engine = std::make_unique<Engine>(EngineConfig{{}, false});
        engine->AddModule<InputModule>();
    }
    GlitchImageEffect* Glitch(std::shared_ptr<Shader> shader) {
        SceneObject* eye = Object("Main Camera");
        camera = eye->AddComponent<Camera>();
        // The camera exists before the batch opens, and the shader is assigned before the batch
        // closes on return, so the pass has both when it is activated with the batch.
        auto batch = engine->BatchActivation();
        auto* glitch = eye->AddComponent<GlitchImageEffect>();
        glitch->shader = std::move(shader);
        return glitch;
    }

    Camera* camera = nullptr;
};

TEST_F(EffectsTest, GlitchPassSwitchesItselfOffWithoutImageEffectsAndNeverBuildsItsMaterial) {
    GlitchImageEffect* glitch = Glitch(Shader::Find(EffectShaders::kGlitch));
    Step(5);
    EXPECT_FALSE(glitch->enabled());
    EXPECT_FALSE(glitch->hasMaterial());
    EXPECT_TRUE(ImageEffects::Of(*camera).empty());
}

TEST_F(EffectsTest, GlitchPassRunsOnItsCameraAndFeedsItsAmount) {
    DrawingEngine();
    GlitchImageEffect* glitch = Glitch(Shader::Find(EffectShaders::kGlitch));
    glitch->GlitchAmount = 0.4f;
    Step();
    ASSERT_TRUE(glitch->enabled());
    EXPECT_EQ(glitch->glitchAmountIndex, Shader::PropertyToID("_GlitchAmount"));
    const auto passes = ImageEffects::Of(*camera);
    ASSERT_EQ(passes.size(), 1u);
    // Registering the pass does not build the material; that waits for the first call of the pass,
    // made by hand below with null images.
    EXPECT_FALSE(glitch->hasMaterial());
    passes[0](nullptr, nullptr); // a rendered image builds the material on first use
    ASSERT_TRUE(glitch->hasMaterial());
    EXPECT_EQ(glitch->material().shader()->name(), EffectShaders::kGlitch);
    Step();
    EXPECT_FLOAT_EQ(glitch->material().GetFloat("_GlitchAmount"), 0.4f);
    // Switched off, it drops its material and its camera no longer runs it.
    glitch->SetEnabled(false);
    EXPECT_FALSE(glitch->hasMaterial());
    EXPECT_TRUE(ImageEffects::Of(*camera).empty());
}

TEST_F(EffectsTest, GlitchPassWithoutAUsableShaderSwitchesOff) {
    DrawingEngine();
    // One round has no shader at all, the other a shader with an unsupported name. Each round
    // makes a new camera, which Glitch() stores in the field, so the list of passes belongs to the
    // current round. The log count of 2 is one message per round.
    for (auto shader : {std::shared_ptr<Shader>(), std::make_shared<Shader>("Hidden/NoSuchEffect")}) {
        GlitchImageEffect* glitch = Glitch(shader);
        Step();
        EXPECT_FALSE(glitch->enabled());
        EXPECT_TRUE(ImageEffects::Of(*camera).empty());
    }
    EXPECT_EQ(Log::Count("Glitch pass switched off: its shader is missing or not supported"), 2);
}

TEST_F(EffectsTest, ScrollingTexturesAfterTenSeconds) {
    auto water = Object("Water")->AddComponent<MeshRenderer>(std::make_shared<Material>());
    water->gameObject()->AddComponent<WaterAnimation>();
    auto belt = Object("Belt")->AddComponent<MeshRenderer>(std::make_shared<Material>());
    belt->gameObject()->AddComponent<Aniamtion>()->scrollSpeed = 0.5f;
    StepSeconds(10.f);
    const Vector2 w = water->sharedMaterial()->mainTextureOffset();
    const Vector2 b = belt->sharedMaterial()->mainTextureOffset();
    EXPECT_NEAR(w.x, 0.f, 1e-4f);
    // The water moves by -0.5 a second along y and the belt by its scrollSpeed of 0.5 along x, so
    // ten seconds give -5 and 5. The offsets are not wrapped into 0 to 1.
    EXPECT_NEAR(w.y, -5.f, 1e-3f);
    EXPECT_NEAR(b.x, 5.f, 1e-3f);
    EXPECT_NEAR(b.y, 0.f, 1e-4f);
    // Each scrolls its own copy of the material.
    EXPECT_NE(water->sharedMaterial(), belt->sharedMaterial());
}

class EffectsPanelTest : public CameraFixture {
protected:
    void SetUp() override {
        // The recorder belongs to a module of the engine, so this pointer is good for as long as
        // that engine lives.
        gui = &engine->AddModule<RecordingGuiModule>(*engine).gui();
        SceneObject* eye = Object("Main Camera", {0.f, 3.f, -8.f}, Quaternion::Euler(15.f, 0.f, 0.f));
        eye->tag = "MainCamera";
        eye->AddComponent<Camera>();
        sun = Object("Sun")->AddComponent<Light>();
        sun->color = Color{1.f, 0.9f, 0.8f, 1.f};
        water = std::make_shared<Material>(Shader::Find(EffectShaders::kMirrorWater));
        SceneObject* pond = Object("Pond");
        // The mirror is added to the pond in the same batch as its renderer, and the panel gets
        // its light and water before the batch closes.
        auto batch = engine->BatchActivation();
        pond->AddComponent<MeshRenderer>(water);
        mirror = pond->AddComponent<MirrorReflection>();
        panel = Object("Panel")->AddComponent<FrameCount>();
        panel->directLight = sun;
        panel->oceanMat = water;
    }
    // Relies on the frame counter being the first label drawn. Step at least once before calling
    // this, because front() needs a non-empty list.
    std::string FrameLabel() const { return gui->Texts(RecordingGui::Kind::Label).front(); }

    RecordingGui* gui = nullptr;
    Light* sun = nullptr;
    std::shared_ptr<Material> water;
    MirrorReflection* mirror = nullptr;
    FrameCount* panel = nullptr;
};

TEST_F(EffectsPanelTest, ReadsThirtyFramesASecondFromTheSecondReadingOn) {
    // 32 steps of 1/32 s add up to exactly one second, with no rounding to shift the moment of a
    // reading.
    constexpr float kDt = 1.f / 32.f; // 32 frames a second, exact in binary
    Step(1, kDt);
    EXPECT_EQ(panel->mirrorReflection.get(), mirror);
    // The first reading counts every frame since start.
    EXPECT_EQ(FrameLabel(), "frame:1");
    Step(32, kDt);
    EXPECT_EQ(FrameLabel(), "frame:32");
    // Two more seconds make 64 frames, but the label stays at 32 because a reading is the
    // difference from the one before, not a running total.
    Step(64, kDt);
    EXPECT_EQ(FrameLabel(), "frame:32");
    EXPECT_EQ(panel->lastFrameCount, panel->currenFrameCount);
}

TEST_F(EffectsPanelTest, ShowsTheControlsInOrderAndFeedsTheWaterAndTheLight) {
    Step();
    using Kind = RecordingGui::Kind;
    const std::vector<std::string> labels = {
        "light red", "light green", "light blue", "Shore line intensity:", "alpha:", "Reflection intensity:"};
    std::vector<std::string> shown = gui->Texts(Kind::Label);
    // The frame counter, two lines of key help and the six control captions make nine.
    ASSERT_EQ(shown.size(), 9u);
    EXPECT_EQ(shown[1], "press w,s,a,d to move.");
    EXPECT_EQ(shown[2], "press UpArrow,LeftArrow,RightArrow,DownArrow to rotate.");
    EXPECT_EQ(std::vector<std::string>(shown.begin() + 3, shown.end()), labels);
    EXPECT_EQ(gui->calls().front().kind, Kind::BeginVertical);
    EXPECT_EQ(gui->Texts(Kind::HorizontalScrollbar).size(), 6u);
    EXPECT_TRUE(gui->Shows(Kind::Toggle, "Mirror reflection"));
    EXPECT_EQ(gui->calls()[1].fontSize, 25);

    // The mirror takes the panel's opacity; the water its intensities.
    Step();
    EXPECT_FLOAT_EQ(mirror->alpha, 0.7f);
    // The mirror is on and its opacity of 0.7 is below 1, which selects level 250.
    EXPECT_EQ(water->shader()->maximumLOD, 250);
    EXPECT_FLOAT_EQ(water->GetFloat("_ShoreLineIntensity"), 4.8f);
    EXPECT_FLOAT_EQ(water->GetFloat("_ReflectionIntensity"), 0.3f);

    // The index counts scrollbars in drawing order: 0 to 2 are the light's colours, 3 the shore
    // line, 4 the alpha and 5 the reflection.
    gui->DragScrollbar(0, 0.25f); // light red
    gui->DragScrollbar(3, 2.f);   // shore line
    gui->DragScrollbar(5, 0.9f);  // reflection intensity
    // Two frames are allowed for a dragged value to travel through the panel to the light and the
    // water.
    Step(2);
    EXPECT_FLOAT_EQ(sun->color.r, 0.25f);
    // Green was not dragged and must keep the value given in SetUp.
    EXPECT_FLOAT_EQ(sun->color.g, 0.9f);
    EXPECT_FLOAT_EQ(water->GetFloat("_ShoreLineIntensity"), 2.f);
    EXPECT_FLOAT_EQ(water->GetFloat("_ReflectionIntensity"), 0.9f);
}

TEST_F(EffectsPanelTest, SwitchingTheMirrorOffHidesItsIntensityAndDropsTheWaterLevel) {
    Step(2);
    gui->ClickToggle("Mirror reflection");
    Step(2);
    EXPECT_FALSE(mirror->enableMirrorReflection);
    EXPECT_FALSE(gui->Shows(RecordingGui::Kind::Label, "Reflection intensity:"));
    // The reflection scrollbar goes together with its caption, so index 5 does not exist while the
    // mirror is off.
    EXPECT_EQ(gui->Texts(RecordingGui::Kind::HorizontalScrollbar).size(), 5u);
    // An opacity below 1 gives 150 with the mirror off and 250 with it on.
    EXPECT_EQ(water->shader()->maximumLOD, 150);
    gui->ClickToggle("Mirror reflection");
    Step(2);
    EXPECT_TRUE(gui->Shows(RecordingGui::Kind::Label, "Reflection intensity:"));
    EXPECT_EQ(water->shader()->maximumLOD, 250);
}

} // namespace
} // namespace tf::test
