/*
 * Fills the registry with the game's scenes, pairing a number and a name with the function that
 * builds the scene, and leaves some groups to their own register functions.
 */
#include "content/GameScenes.h"

#include "content/AdTestScenes.h"
#include "content/DroneScene.h"
#include "content/GameplayScene.h"
#include "content/LeftoverScenes.h"
#include "content/MenuScene.h"
#include "content/RenderTestScene.h"
#include "content/RewardRoutes.h"
#include "content/SplashScene.h"
#include "content/WaterDemoScene.h"
#include "platform/engine/Engine.h"

namespace tf::content {

void RegisterGameScenes(SceneRegistry& registry) {
    // Comes before the registrations, so the routes are in place whichever scene is built first.
    InstallRewardRoutes();
    registry.Register(0, "Splash", BuildSplashScene);
    registry.Register(1, "MainMenu", BuildMenuScene);
    registry.Register(2, "GamePlay", BuildGameplayScene);
    // Demo and test scenes, reached with --scene NAME.
    RegisterDroneScene(registry);
    RegisterLeftoverScenes(registry);
    RegisterWaterDemoScene(registry);
    RegisterAdTestScenes(registry);
    registry.Register(100, "RenderTest", BuildRenderTestScene);
}

} // namespace tf::content
