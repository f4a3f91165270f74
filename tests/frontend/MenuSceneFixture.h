#pragma once
// The game's own splash, menu and (still empty) gameplay scenes on a fresh engine, with a sound player whose
// clips are named, and a record of the addresses the game opened. Tests press buttons by name.
#include "common/EngineFixture.h"
#include "content/GameScenes.h"
#include "content/ServicePrefabs.h"
#include "core/PrefsManager.h"
#include "core/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioTestClips.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/net/NetModule.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PressButton.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

#include <string>
#include <string_view>
#include <vector>

namespace tf::test {

constexpr int kSplashScene = 0;
constexpr int kMenuSceneIndex = 1;
constexpr int kGameplaySceneIndex = 2;

class MenuSceneFixture : public EngineFixture {
protected:
    MenuSceneFixture() { Prepare(); }

    // Replaces the engine with a fresh one (a new launch); with a data folder its saved settings persist.
    void Relaunch(EngineConfig config) {
        engine.reset();
        content::ResetGameStatics();
        engine = std::make_unique<Engine>(std::move(config));
        engine->AddModule<AudioSystem>();
        engine->AddModule<InputModule>();
        Prepare();
    }

    // Loads the menu scene and runs its first frame.
    void OpenMenu() {
        engine->LoadScene(kMenuSceneIndex);
        Step();
    }

    bool Press(std::string_view name) { return ui::PressButton(*engine, name); }

    // The object with this name: the first shown one, else the first hidden one (widgets and canvases only).
    SceneObject* Named(std::string_view name) const {
        SceneObject* hidden = nullptr;
        auto consider = [&](SceneObject* o) {
            if (o->name != name) return false;
            if (o->activeInHierarchy()) return true;
            if (!hidden) hidden = o;
            return false;
        };
        for (auto* w : engine->FindObjectsOfType<ui::Widget>(true))
            if (consider(w->gameObject())) return w->gameObject();
        for (auto* c : engine->FindObjectsOfType<ui::Canvas>(true))
            if (consider(c->gameObject())) return c->gameObject();
        return hidden;
    }
    bool Shown(std::string_view name) const {
        SceneObject* o = Named(name);
        return o && o->activeInHierarchy();
    }
    std::string TextOf(std::string_view name) const {
        SceneObject* o = Named(name);
        auto* t = o ? o->GetComponent<ui::Text>() : nullptr;
        return t ? t->text : "<no label " + std::string(name) + ">";
    }
    ui::Button* ButtonOf(std::string_view name) const {
        SceneObject* o = Named(name);
        return o ? o->GetComponent<ui::Button>() : nullptr;
    }

    NullAudioBackend& recorder() {
        return dynamic_cast<NullAudioBackend&>(engine->GetModule<AudioSystem>()->backend());
    }
    // Clips started on the sound player's effects channel.
    int Clicks() {
        int n = 0;
        const InstanceId effects = sound->resource->GetComponent<AudioSource>()->GetInstanceID();
        for (const AudioPlayRecord& r : recorder().played())
            if (r.source == effects && r.clip == "click") ++n;
        return n;
    }

    SoundManager* sound = nullptr;
    std::vector<std::string> opened; // addresses handed to the desktop

private:
    void Prepare() {
        content::RegisterGameScenes(engine->scenes());
        NetModule::Of(*engine).openUrlHook = [this](const std::string& address) { opened.push_back(address); };
        // The menu's ad placements would ping the configured address: these tests stay off the network.
        NetModule::Of(*engine).reachable = false;
        opened.clear();
        SceneObject* player = content::MakeSoundPlayer(*engine);
        sound = player->GetComponent<SoundManager>();
        sound->menuSound = MakeClip("menuSound", 30.f);
        sound->click = MakeClip("click", 0.2f);
    }
};

} // namespace tf::test
