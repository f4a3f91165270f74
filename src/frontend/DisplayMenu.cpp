/*
 * Applies each display choice to Screen first, then saves DisplaySettings::Current() and redraws
 * the marks from the same settings, so the panel shows what is in force rather than what was
 * pressed. Update compares the panel with the screen and redraws when the fullscreen state or
 * v-sync support has changed elsewhere.
 */
#include "frontend/DisplayMenu.h"

#include "core/HudSounds.h"
#include "core/SceneAccess.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"
#include "platform/render/DisplaySettings.h"
#include "platform/render/Screen.h"

#include <cmath>

namespace tf {
namespace {
std::string Percent(float share) { return std::to_string(static_cast<int>(std::lround(share * 100.f))) + " %"; }
} // namespace

std::string DisplayMenu::DataFolderLine() { return "Data folder: " + Files::PersistentDataPath().string(); }

void DisplayMenu::OnEnable() {
    // The slider is positioned only here; ShowChoices updates the percentage beside it but not the
    // handle.
    if (ui::Slider* slider = renderScale.get()) slider->SetValue(Screen::renderScale());
    ShowChoices();
}

void DisplayMenu::Update() {
    const bool full = Screen::fullScreen();
    const SceneObject* mark = fullScreenMark.get();
    const ui::Button* vsyncChoice = vsyncButton.get();
    if ((mark && mark->activeSelf() != full) || (vsyncChoice && vsyncChoice->interactable != Screen::vsyncSupported()))
        ShowChoices();
}

void DisplayMenu::SetFullScreen(bool on) {
    Screen::SetFullScreen(on);
    SaveAndClick();
}

void DisplayMenu::ToggleVSync() {
    if (!Screen::vsyncSupported()) return;
    Screen::SetVSync(!Screen::vsync());
    SaveAndClick();
}

void DisplayMenu::SetUiScale(int index) {
    if (index < 0 || index >= static_cast<int>(kUiScales.size())) return;
    Screen::SetUiScale(kUiScales[static_cast<size_t>(index)]);
    SaveAndClick();
}

void DisplayMenu::RenderScaleChanged() {
    const ui::Slider* slider = renderScale.get();
    if (!slider) return;
    // With a step of 0.05, a slider value of 0.73 is 14.6 steps, rounds to 15 and gives 0.75.
    const float snapped = std::round(slider->value() / kRenderScaleStep) * kRenderScaleStep;
    // Movement within the current step ends here, so a drag does not save on each small change;
    // half a step of tolerance also absorbs float rounding.
    if (std::fabs(snapped - Screen::renderScale()) < kRenderScaleStep * 0.5f) return;
    Screen::SetRenderScale(snapped);
    DisplaySettings::Current().Save(engine().store());
    ShowChoices();
}

void DisplayMenu::ShowChoices() {
    const DisplaySettings now = DisplaySettings::Current();
    SetShown(windowedMark, !now.fullScreen);
    SetShown(fullScreenMark, now.fullScreen);
    // A saved v-sync wish is not marked as on when the driver cannot honour it.
    SetShown(vsyncMark, now.vsync && Screen::vsyncSupported());
    if (ui::Button* choice = vsyncButton.get()) choice->interactable = Screen::vsyncSupported();
    SetLabel(vsyncCaption, Screen::vsyncSupported() ? "V-Sync" : "V-Sync\nnot supported");
    // The offered sizes lie 0.25 apart, so at most one mark lights up; a scale of 1.1 would light
    // none.
    for (size_t i = 0; i < kUiScales.size(); ++i)
        SetShown(uiScaleMarks[i], std::fabs(kUiScales[i] - now.uiScale) < 0.01f);
    SetLabel(renderScaleValue, Percent(now.renderScale));
}

void DisplayMenu::SaveAndClick() {
    DisplaySettings::Current().Save(engine().store());
    ShowChoices();
    PlayEffect(&SoundManager::click);
}

} // namespace tf
