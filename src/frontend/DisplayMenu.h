#pragma once
// DisplayMenu: the display rows of the settings panel: window or fullscreen, v-sync, render scale and
// interface size, each applied and saved at once, and the line naming the data folder.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <array>
#include <string>

namespace tf {

class DisplayMenu : public Script {
public:
    // The interface sizes offered, in the order of their buttons.
    static constexpr std::array<float, 4> kUiScales = {0.75f, 1.f, 1.25f, 1.5f};
    // Render scale steps of the slider.
    static constexpr float kRenderScaleStep = 0.05f;

    Ref<SceneObject> windowedMark, fullScreenMark, vsyncMark;
    Ref<ui::Button> vsyncButton; // turned off, its caption saying so, when the driver refuses v-sync
    Ref<ui::Text> vsyncCaption;
    std::array<Ref<SceneObject>, kUiScales.size()> uiScaleMarks;
    Ref<ui::Slider> renderScale;    // 0.5..1
    Ref<ui::Text> renderScaleValue; // "75 %"

    void SetFullScreen(bool on);
    void ToggleVSync();
    // Index into kUiScales.
    void SetUiScale(int index);
    // The slider moved: the scene is drawn at its value, snapped to the step.
    void RenderScaleChanged();

    // "Data folder: <path>" for the folder the game keeps its saves, downloads and screenshots in.
    static std::string DataFolderLine();

protected:
    void OnEnable() override;
    // F11 may switch fullscreen while the panel is open.
    void Update() override;

private:
    void ShowChoices();
    void SaveAndClick();
};

} // namespace tf
