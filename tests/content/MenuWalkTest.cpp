// A walk through every menu screen as a player makes it: from the splash into the menu, then to each screen
// by its buttons. Every button a player can click there is pressed once, from a fresh start on that screen,
// and must change something the player sees (a panel, a label, the scene, a saved setting, a message, a page
// opened); every Back must lead to the very screen it was reached from.
#include "content/AdPrefabs.h"
#include "content/AdsConfig.h"
#include "frontend/MenuSceneFixture.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Toast.h"
#include "platform/ui/UiFocusModule.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace tf::test {
namespace {

// A screen: the presses that reach it from the main menu, its Back (if it has one), the highest open level
// of the save it is walked with, and for a dialog the object whose buttons are the screen's own (that nothing
// outside a dialog takes clicks is the layout tests' concern).
struct MenuScreen {
    const char* name;
    std::vector<std::string> path;
    std::string back{};
    int unlocked = 30;
    std::string dialog{};
};

const std::vector<MenuScreen>& Screens() {
    static const std::vector<MenuScreen> screens = {
        {"main menu", {}},
        {"settings", {"SettingsButton"}, "SettingsBackButton"},
        {"key bindings", {"SettingsButton", "KeyBindingsButton"}, "ControlsBackButton"},
        {"free coins", {"StoreButton"}, "StoreCloseButton"},
        {"more games", {"MoreAppsBtn"}, "CloseBtn"},
        {"quit dialog", {"QuitButton"}, "QuitNoButton", 30, "DialogCanvas/ExitDialog"},
        {"garage", {"GarageButton"}, "GarageBackButton"},
        {"garage, red tractor", {"GarageButton", "GarageEntry1"}},
        {"not enough coins",
         {"GarageButton", "GarageEntry1", "UnlockVehicleButton"},
         "NotCashCloseButton",
         30,
         "DialogCanvas/NotCashPanel"},
        {"mode choice", {"PlayButton"}, "ModesBackButton"},
        {"mode choice, new player", {"PlayButton"}, "ModesBackButton", 1},
        {"coin drive locked",
         {"PlayButton", "FreeCoinsButton"},
         "CoinModeLockedOkButton",
         1,
         "LevelSelectionCanvas/ModesPanel/CoinModeLocked"},
        {"wheat levels", {"PlayButton", "WheatButton"}, "LevelsBackButton"},
        {"wheat levels, new player", {"PlayButton", "WheatButton"}, "LevelsBackButton", 1},
        {"corn levels", {"PlayButton", "CornButton"}, "LevelsBackButton"},
        {"cotton levels", {"PlayButton", "CottonButton"}, "LevelsBackButton"},
        {"level picked", {"PlayButton", "WheatButton", "Level2Button"}},
        {"tractor choice", {"PlayButton", "WheatButton", "Level2Button", "LevelStartButton"}, "TractorBackButton"},
        {"machine choice",
         {"PlayButton", "WheatButton", "Level2Button", "LevelStartButton", "StandardTractorButton"},
         "MachineBackButton"},
        {"robot's machine choice",
         {"PlayButton", "WheatButton", "Level5Button", "LevelStartButton"},
         "MachineBackButton"},
    };
    return screens;
}

class MenuWalk : public MenuSceneFixture {
protected:
    static constexpr float kCoverSeconds = 0.6f; // the menu's cover takes the first clicks

    // Everything on the screen a player could notice changing.
    struct View {
        int scene = -1;
        std::vector<std::string> widgets; // shown widgets with their texts and whether buttons take clicks
        std::vector<std::string> clickable;
        std::string message;
        size_t messages = 0;
        size_t pagesOpened = 0;
        std::uint64_t saves = 0;
        bool quit = false;
        bool operator==(const View&) const = default;
    };

    // A fresh start of the game on the main menu, with a save at this level; the ad services the splash
    // makes are there, offline.
    void FreshMenu(int unlocked) {
        Relaunch({});
        engine->AddModule<ui::UiFocusModule>(*engine);
        content::AdsConfig ads;
        ads.pingAddress = "127.0.0.1";
        content::MakeAdServices(*engine, ads);
        PrefsManager::SetPrivacyPolicy(1);
        PrefsManager::SetLevelLocking(unlocked);
        OpenMenu();
        StepSeconds(kCoverSeconds);
    }
    // On the screen, the way a player gets there; false when a press on the way does not take.
    bool Reach(const MenuScreen& screen) {
        FreshMenu(screen.unlocked);
        for (const std::string& name : screen.path) {
            if (!Click(name)) return false;
            Step();
        }
        return true;
    }

    static std::string PathOf(const SceneObject* o) {
        std::string path = o->name;
        for (const Transform* t = o->transform().parent(); t; t = t->parent())
            path = t->gameObject()->name + "/" + path;
        return path;
    }

    // The buttons a player can click: shown, taking clicks, and the topmost thing at their centre.
    std::vector<ui::Button*> Clickable() const {
        std::vector<ui::Button*> out;
        for (ui::Button* b : engine->FindObjectsOfType<ui::Button>()) {
            auto* widget = b->gameObject()->GetComponent<ui::Widget>();
            if (!widget || !b->interactable) continue;
            const ui::Rect r = widget->ScreenRect();
            if (ui::Canvas::HitTestAll(*engine, {r.x + r.width * 0.5f, r.y + r.height * 0.5f}) == b) out.push_back(b);
        }
        return out;
    }
    // Clicks the clickable button with this name, as the pointer would.
    bool Click(const std::string& name) {
        for (ui::Button* b : Clickable())
            if (b->gameObject()->name == name) return b->Press();
        ADD_FAILURE() << name << " is not there to click";
        return false;
    }

    View Look() const {
        View v;
        v.scene = engine->activeSceneIndex();
        for (ui::Widget* w : engine->FindObjectsOfType<ui::Widget>()) {
            std::string entry = PathOf(w->gameObject());
            if (auto* text = w->gameObject()->GetComponent<ui::Text>()) entry += " '" + text->text + "'";
            if (auto* button = w->gameObject()->GetComponent<ui::Button>())
                entry += button->interactable ? " on" : " off";
            v.widgets.push_back(entry);
        }
        for (ui::Button* b : Clickable()) v.clickable.push_back(PathOf(b->gameObject()));
        std::sort(v.widgets.begin(), v.widgets.end());
        std::sort(v.clickable.begin(), v.clickable.end());
        const auto& toast = ui::Toast::Of(*engine);
        v.message = toast.current() ? toast.current()->text : "";
        v.messages = toast.shown().size();
        v.pagesOpened = opened.size();
        v.saves = engine->store().stamp();
        v.quit = NetModule::Of(*engine).quitRequested;
        return v;
    }
};

TEST_F(MenuWalk, FromTheSplashThePrivacyDialogComesFirstAndAcceptingItOpensTheMenu) {
    engine->LoadScene(kSplashScene);
    for (int frame = 0; frame < 300 && engine->activeSceneIndex() != kMenuSceneIndex; ++frame) Step();
    ASSERT_EQ(engine->activeSceneIndex(), kMenuSceneIndex);
    StepSeconds(kCoverSeconds);
    std::vector<std::string> offered;
    for (ui::Button* b : Clickable()) offered.push_back(b->gameObject()->name);
    EXPECT_NE(std::find(offered.begin(), offered.end(), "AcceptPolicyButton"), offered.end());
    EXPECT_NE(std::find(offered.begin(), offered.end(), "ReadPolicyButton"), offered.end());

    ASSERT_TRUE(Click("ReadPolicyButton"));
    EXPECT_EQ(opened.size(), 1u);
    ASSERT_TRUE(Click("AcceptPolicyButton"));
    Step();
    EXPECT_FALSE(Shown("PrivacyDialog"));
    EXPECT_EQ(PrefsManager::GetPrivacyPolicy(), 1);
    for (const char* name : {"PlayButton", "GarageButton", "StoreButton", "SettingsButton", "QuitButton"}) {
        bool found = false;
        for (ui::Button* b : Clickable()) found = found || b->gameObject()->name == name;
        EXPECT_TRUE(found) << name;
    }
}

TEST_F(MenuWalk, EveryScreenIsReachedAndEachBackReturnsToTheScreenItCameFrom) {
    for (const MenuScreen& screen : Screens()) {
        SCOPED_TRACE(screen.name);
        if (screen.back.empty()) {
            EXPECT_TRUE(Reach(screen));
            continue;
        }
        // The screen before the last press of the way there.
        MenuScreen before = screen;
        before.path.pop_back();
        ASSERT_TRUE(Reach(before));
        const std::vector<std::string> from = Look().clickable;
        ASSERT_TRUE(Click(screen.path.back()));
        Step();
        const std::vector<std::string> on = Look().clickable;
        EXPECT_NE(on, from) << "the press did not lead to another screen";
        ASSERT_TRUE(Click(screen.back));
        Step();
        EXPECT_EQ(Look().clickable, from) << screen.back << " does not lead back";
    }
}

TEST_F(MenuWalk, OnEveryScreenTheKeysReachEveryButtonInTurnAndEscapeGoesBackAsItsBackButtonDoes) {
    auto names = [](const std::vector<ui::Button*>& buttons) {
        std::vector<std::string> out;
        for (const ui::Button* b : buttons) out.push_back(PathOf(b->gameObject()));
        return out;
    };
    for (const MenuScreen& screen : Screens()) {
        SCOPED_TRACE(screen.name);
        ASSERT_TRUE(Reach(screen));
        const std::vector<std::string> reach = names(ui::UiFocusModule::Reachable(*engine));
        std::vector<std::string> clickable = names(Clickable()), sorted = reach;
        std::sort(clickable.begin(), clickable.end());
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, clickable) << "the focus reaches just what a pointer could click";
        ASSERT_FALSE(reach.empty());

        TapKey(KeyCode::RightArrow);
        const ui::Button* start = engine->GetModule<ui::UiFocusModule>()->focused();
        ASSERT_NE(start, nullptr);
        const std::string first = PathOf(start->gameObject());
        const std::vector<ui::Button*> inOrder = ui::UiFocusModule::Reachable(*engine);
        const auto main = std::find_if(inOrder.begin(), inOrder.end(), [](const ui::Button* b) { return b->primary; });
        EXPECT_EQ(first, PathOf(main != inOrder.end() ? (*main)->gameObject() : inOrder.front()->gameObject()))
            << "the focus starts on the main button";
        std::vector<std::string> visited;
        for (size_t i = 0; i < reach.size(); ++i) {
            TapKey(KeyCode::RightArrow);
            const ui::Button* f = engine->GetModule<ui::UiFocusModule>()->focused();
            ASSERT_NE(f, nullptr);
            visited.push_back(PathOf(f->gameObject()));
        }
        EXPECT_EQ(visited.back(), first) << "the focus wraps round";
        std::sort(visited.begin(), visited.end());
        EXPECT_EQ(visited, sorted) << "every button is visited once on the way round";

        if (screen.back.empty()) continue;
        ASSERT_TRUE(Reach(screen));
        TapKey(KeyCode::Escape);
        const std::vector<std::string> afterEscape = Look().clickable;
        ASSERT_TRUE(Reach(screen));
        ASSERT_TRUE(Click(screen.back));
        Step(2);
        EXPECT_EQ(afterEscape, Look().clickable) << "Escape does what " << screen.back << " does";
    }
}

TEST_F(MenuWalk, EveryButtonAPlayerCanClickOnEveryScreenChangesWhatThePlayerSees) {
    std::set<std::string> pressed;
    for (const MenuScreen& screen : Screens()) {
        SCOPED_TRACE(screen.name);
        ASSERT_TRUE(Reach(screen));
        std::vector<std::string> names;
        for (ui::Button* b : Clickable()) {
            const std::string path = PathOf(b->gameObject());
            if (!path.starts_with(screen.dialog)) continue;
            if (pressed.insert(std::string(screen.name) + ":" + path).second) names.push_back(path);
        }
        for (const std::string& path : names) {
            SCOPED_TRACE(path);
            ASSERT_TRUE(Reach(screen));
            ui::Button* target = nullptr;
            for (ui::Button* b : Clickable())
                if (PathOf(b->gameObject()) == path) target = b;
            ASSERT_NE(target, nullptr);
            const View before = Look();
            ASSERT_TRUE(target->Press());
            Step();
            EXPECT_FALSE(Look() == before) << "pressing it changed nothing a player sees";
        }
    }
    EXPECT_GT(pressed.size(), 60u) << "the walk reached the menu's buttons";
}

} // namespace
} // namespace tf::test
