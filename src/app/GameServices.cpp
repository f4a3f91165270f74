#include "app/GameServices.h"

#include "content/GameScenes.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/engine/Engine.h"
#include "platform/input/GamepadModule.h"
#include "platform/input/InputModule.h"
#include "platform/input/SdlInput.h"
#include "platform/render/DisplaySettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/ui/ImGuiLayer.h"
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

RenderSystem* OpenGameWindow(Engine& engine) {
    auto& renderer = engine.AddModule<RenderSystem>(engine, DisplaySettings::Current().WindowConfig());
    if (!renderer.ok()) return nullptr;
    renderer.AddLayer(std::make_unique<SdlInput>(engine, renderer.window().handle()));
    renderer.AddLayer(std::make_unique<ImGuiLayer>(engine, renderer));
    engine.AddModule<AudioSystem>(std::make_unique<SdlAudioBackend>());
    // The game keeps the display awake while it runs.
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    return &renderer;
}

} // namespace tf::app
