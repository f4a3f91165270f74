// The display rows of the menu's settings panel: each choice is applied at once, saved and marked; the panel
// names the data folder.
#include "frontend/DisplayMenu.h"
#include "frontend/MenuSceneFixture.h"
#include "platform/files/Files.h"
#include "platform/render/DisplaySettings.h"
#include "platform/render/Screen.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace tf::test {
namespace {

class DisplayMenuTest : public MenuSceneFixture {
protected:
    DisplayMenuTest() {
        OpenMenu();
        Press("AcceptPolicyButton");
        Press("SettingsButton");
    }
    bool MarkShown(const char* button) { return Named(button)->transform().Find("Mark")->gameObject()->activeSelf(); }
    DisplaySettings Saved() { return DisplaySettings::Load(engine->store()); }
};

TEST_F(DisplayMenuTest, ChoicesApplySaveAndShowTheirMarks) {
    EXPECT_TRUE(MarkShown("WindowedButton"));
    EXPECT_FALSE(MarkShown("FullScreenButton"));
    EXPECT_TRUE(MarkShown("VSyncButton"));
    EXPECT_TRUE(MarkShown("UiScale100Button"));
    EXPECT_EQ(TextOf("RenderScaleValue"), "100 %");
    const int before = Clicks();

    ASSERT_TRUE(Press("FullScreenButton"));
    ASSERT_TRUE(Press("VSyncButton"));
    ASSERT_TRUE(Press("UiScale125Button"));
    EXPECT_TRUE(Screen::fullScreen());
    EXPECT_FALSE(Screen::vsync());
    EXPECT_FLOAT_EQ(Screen::uiScale(), 1.25f);
    EXPECT_TRUE(MarkShown("FullScreenButton"));
    EXPECT_FALSE(MarkShown("WindowedButton"));
    EXPECT_FALSE(MarkShown("VSyncButton"));
    EXPECT_TRUE(MarkShown("UiScale125Button"));
    EXPECT_FALSE(MarkShown("UiScale100Button"));
    EXPECT_EQ(Clicks(), before + 3);

    // The slider snaps to steps of 5 %.
    Named("RenderScaleSlider")->GetComponent<ui::Slider>()->SetValue(0.72f);
    EXPECT_FLOAT_EQ(Screen::renderScale(), 0.7f);
    EXPECT_EQ(TextOf("RenderScaleValue"), "70 %");

    const DisplaySettings saved = Saved();
    EXPECT_TRUE(saved.fullScreen);
    EXPECT_FALSE(saved.vsync);
    EXPECT_FLOAT_EQ(saved.uiScale, 1.25f);
    EXPECT_FLOAT_EQ(saved.renderScale, 0.7f);

    // The fullscreen key of the window switches back while the panel is open: the marks follow.
    Screen::SetFullScreen(false);
    Step();
    EXPECT_TRUE(MarkShown("WindowedButton"));
    EXPECT_FALSE(MarkShown("FullScreenButton"));
}

TEST_F(DisplayMenuTest, AVSyncTheDriverRefusedShowsNotSupportedAndTakesNoClick) {
    const auto caption = [&] {
        return Named("VSyncButton")->transform().GetChild(0)->gameObject()->GetComponent<ui::Text>()->text;
    };
    EXPECT_EQ(caption(), "V-Sync");
    // The window found the driver refusing it while the panel is open.
    Screen::SetVSyncSupported(false);
    Screen::SetVSync(false);
    Step();
    EXPECT_EQ(caption(), "V-Sync\nnot supported");
    EXPECT_FALSE(MarkShown("VSyncButton"));
    EXPECT_FALSE(Press("VSyncButton"));
    EXPECT_FALSE(Screen::vsync());
    EXPECT_TRUE(Press("FullScreenButton")) << "the other display rows keep working";
    EXPECT_FALSE(Saved().vsync);
}

TEST_F(DisplayMenuTest, ThePanelNamesTheDataFolder) {
    EXPECT_TRUE(Shown("DataFolderText"));
    EXPECT_EQ(TextOf("DataFolderText"), "Data folder: " + Files::PersistentDataPath().string());
}

} // namespace
} // namespace tf::test
