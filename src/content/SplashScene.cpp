/*
 * Sets up the sound, reward and ad services first, then the loading screen, and last the
 * SplashManager, which needs the progress label made before it.
 */
#include "content/SplashScene.h"

#include "content/AdPrefabs.h"
#include "content/AdsConfig.h"
#include "content/ServicePrefabs.h"
#include "content/WidgetPrefabs.h"
#include "frontend/SplashManager.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"
#include "platform/ui/Text.h"

namespace tf::content {

void BuildSplashScene(Engine& engine) {
    MakeSoundPlayer(engine);
    MakeRewardRouter(engine);
    // Existing ad services are kept, so a second build neither doubles them nor reads the settings
    // file again.
    if (!HasAdServices(engine))
        MakeAdServices(engine, AdsConfig::Load(Files::PersistentDataPath() / AdsConfig::kFileName));

    SceneObject* canvas = MakeCanvas(engine, "SplashCanvas", 0);
    SceneObject* backdrop = MakeFullPanel(canvas, "Backdrop", MenuPalette::backdrop);
    MakeTitle(backdrop, "Title", "Tractor Farm", {240.f, 200.f, 800.f, 140.f}, 96);
    ui::Text* progress = MakeLabel(backdrop, "LoadingText", "Loading 0%", {440.f, 560.f, 400.f, 50.f}, 28);

    SceneObject* splash = engine.CreateObject("SplashManager");
    // The manager gets the label by pointer, to show progress on it.
    splash->AddComponent<SplashManager>()->m_Text = progress;
}

} // namespace tf::content
