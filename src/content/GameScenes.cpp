#include "content/GameScenes.h"

#include "content/MenuScene.h"
#include "content/RenderTestScene.h"
#include "content/SplashScene.h"
#include "platform/engine/Engine.h"

namespace tf::content {

void RegisterGameScenes(SceneRegistry& registry) {
    // Scene contents arrive with their screens; the build order is fixed now.
    registry.Register(0, "Splash", BuildSplashScene);
    registry.Register(1, "MainMenu", BuildMenuScene);
    registry.Register(2, "GamePlay", [](Engine&) {});
    // Demo and test scenes, reached with --scene NAME.
    registry.Register(100, "RenderTest", BuildRenderTestScene);
}

} // namespace tf::content
