/*
 * Gives the registry an index, a name and a builder function for each of the two demo scenes.
 */
#include "content/LeftoverScenes.h"

#include "content/ChaseDemoScene.h"
#include "content/TrainDemoScene.h"

namespace tf::content {

void RegisterLeftoverScenes(SceneRegistry& registry) {
    registry.Register(kTrainSceneIndex, "train", BuildTrainDemoScene);
    registry.Register(kChaseSceneIndex, "chase", BuildChaseDemoScene);
}

} // namespace tf::content
