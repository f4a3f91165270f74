#include "content/ServicePrefabs.h"

#include "core/Data_Qor.h"
#include "core/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"

namespace tf::content {

SceneObject* MakeSoundPlayer(Engine& engine) {
    SceneObject* player = engine.CreateObject("SoundManager");
    player->tag = "SoundManager";
    player->AddComponent<AudioSource>()->loop = true;
    SceneObject* effects = player->CreateChild("resource");
    effects->AddComponent<AudioSource>();
    player->AddComponent<SoundManager>()->resource = effects;
    return player;
}

SceneObject* MakeRewardRouter(Engine& engine) {
    SceneObject* router = engine.CreateObject("Data_Qor");
    router->AddComponent<Data_Qor>();
    return router;
}

} // namespace tf::content
