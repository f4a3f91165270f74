/*
 * Builds a run in two stages. AddGameServices registers input modules and scenes and applies the
 * saved display choices; after it comes either AddHeadlessServices or OpenGameWindow, depending on
 * whether the run has a window. The order matters because OpenGameWindow builds its window from
 * the current DisplaySettings. The modules all hang on the one engine passed in.
 */
#include "app/GameServices.h"

#include "content/GameScenes.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/input/GamepadModule.h"
#include "platform/input/InputModule.h"
#include "platform/input/SdlInput.h"
#include "platform/render/DisplaySettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/FrameTimeOverlay.h"
#include "platform/ui/GuiLayer.h"
#include "platform/ui/RecordingGuiModule.h"
#include "platform/ui/UiFocusModule.h"
#include "platform/ui/UiInputModule.h"

namespace tf::app {

void AddGameServices(Engine& engine) {
    engine.AddModule<InputModule>();
    engine.AddModule<GamepadModule>(engine);
    engine.AddModule<ui::UiInputModule>(engine);
    engine.AddModule<ui::UiFocusModule>(engine);
    content::RegisterGameScenes(engine.scenes());
    DisplaySettings::Load(engine.store()).Apply();
}

void AddHeadlessServices(Engine& engine) {
    engine.AddModule<AudioSystem>();
    engine.AddModule<RecordingGuiModule>(engine);
}

RenderSystem* OpenGameWindow(Engine& engine) {
    auto& renderer = engine.AddModule<RenderSystem>(engine, DisplaySettings::Current().WindowConfig());
    // Everything below needs a working window, so a failed one returns here before any layer,
    // overlay or sound device is added.
    if (!renderer.ok()) return nullptr;
    // A first start sizes the interface for the screen it finds (a handheld's small one gets larger buttons).
    if (!DisplaySettings::HasUiScale(engine.store())) {
        const Window::Display display = renderer.window().display();
        Screen::SetUiScale(DisplaySettings::UiScaleFor(display.width, display.height, display.dpi));
        // Stored at once so that a later start finds a size and keeps it instead of measuring the
        // display again.
        engine.store().SetFloat(DisplaySettings::kUiScaleKey, Screen::uiScale());
        Log::Info("Interface size " + std::to_string(Screen::uiScale()) + " for a display of " +
                  std::to_string(display.width) + " x " + std::to_string(display.height) + " at " +
                  std::to_string(static_cast<int>(display.dpi)) + " dpi");
    }
    // The layer takes the window's native handle, so it can only be made once the window is open.
    renderer.AddLayer(std::make_unique<SdlInput>(engine, renderer.window().handle()));
    renderer.AddLayer(MakeGuiLayer(engine, renderer));
    engine.AddModule<FrameTimeOverlay>(engine, &renderer);
    engine.AddModule<AudioSystem>(std::make_unique<SdlAudioBackend>());
    // The game keeps the display awake while it runs.
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    // Points at the module added to the engine above; the caller must not delete it.
    return &renderer;
}

} // namespace tf::app
