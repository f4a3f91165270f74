#include "common/EngineFixture.h"
#include "platform/engine/Script.h"
#include "platform/ui/Gui.h"
#include "platform/ui/RecordingGuiModule.h"

namespace tf {
namespace {

// A panel like the game's demo panels: a label, a scrollbar, a toggle and a button shown only while on.
class DemoPanel : public Script {
public:
    float level = 0.5f;
    bool on = true;
    int presses = 0;

protected:
    void OnGUI(Gui& gui) override {
        gui.LayoutLabel("level:");
        level = gui.LayoutHorizontalScrollbar(level, 0.1f, 0.f, 1.f, 200.f);
        on = gui.LayoutToggle(on, "Enabled");
        if (on && gui.Button({10, 300, 120, 40}, "Reset")) ++presses;
    }
};

class RecordingGuiTest : public test::EngineFixture {
protected:
    RecordingGuiTest() : gui(engine->AddModule<RecordingGuiModule>(*engine).gui()) {
        panel = engine->CreateObject("Panel")->AddComponent<DemoPanel>();
    }
    RecordingGui& gui;
    DemoPanel* panel = nullptr;
};

TEST_F(RecordingGuiTest, OnGuiRunsEveryFrameAndIsRecordedInOrder) {
    Step();
    using K = RecordingGui::Kind;
    ASSERT_EQ(gui.calls().size(), 4u);
    EXPECT_EQ(gui.calls()[0].kind, K::Label);
    EXPECT_EQ(gui.calls()[1].kind, K::HorizontalScrollbar);
    EXPECT_FLOAT_EQ(gui.calls()[1].rect.width, 200.f);
    EXPECT_TRUE(gui.Shows(K::Button, "Reset"));
    Step();
    EXPECT_EQ(gui.calls().size(), 4u); // the previous frame's calls are gone
}

TEST_F(RecordingGuiTest, QueuedInputAnswersTheNextFrameOnce) {
    gui.ClickButton("Reset");
    gui.DragScrollbar(0, 0.95f);
    Step();
    EXPECT_EQ(panel->presses, 1);
    EXPECT_FLOAT_EQ(panel->level, 0.9f); // the thumb stops its own size short of the end
    Step();
    EXPECT_EQ(panel->presses, 1);
    gui.ClickToggle("Enabled");
    Step();
    EXPECT_FALSE(panel->on);
    EXPECT_FALSE(gui.Shows(RecordingGui::Kind::Button, "Reset"));
}

TEST_F(RecordingGuiTest, DisabledScriptsDrawNothing) {
    panel->SetEnabled(false);
    Step();
    EXPECT_TRUE(gui.calls().empty());
}

} // namespace
} // namespace tf
