/*
 * Builds the sound player and the reward router, each as a new object on every call, so the caller
 * decides when one is needed. The clips come from the shared SynthSounds set.
 */
#include "content/ServicePrefabs.h"

#include "content/SynthSounds.h"
#include "core/Data_Qor.h"
#include "core/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"

namespace tf::content {

SceneObject* MakeSoundPlayer(Engine& engine) {
    SceneObject* player = engine.CreateObject("SoundManager");
    player->tag = "SoundManager";
    // Only the music source is set to loop; an effect should sound once.
    player->AddComponent<AudioSource>()->loop = true;
    SceneObject* effects = player->CreateChild("resource");
    effects->AddComponent<AudioSource>();
    auto* sound = player->AddComponent<SoundManager>();
    // The manager is handed the child here, so effects play on a source of their own and do not
    // cut the music.
    sound->resource = effects;
    const SynthSounds& clips = SynthSounds::Get();
    sound->menuSound = clips.menuMusic;
    sound->BgSound = clips.gameplayMusic;
    sound->click = clips.click;
    sound->LevelComplete = clips.levelComplete;
    sound->levelFail = clips.levelFail;
    sound->stageChime = clips.stageChime;
    sound->TrainHorn = clips.horn;
    sound->trainBreake = clips.brake;
    return player;
}

SceneObject* MakeRewardRouter(Engine& engine) {
    SceneObject* router = engine.CreateObject("Data_Qor");
    router->AddComponent<Data_Qor>();
    return router;
}

} // namespace tf::content
