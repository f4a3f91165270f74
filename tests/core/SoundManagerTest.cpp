/*
 * Exercises the sound player: one instance that outlives scene loads, with a music source on its
 * object and an effects source on a child. Starting a clip replaces what its own channel plays and
 * leaves the other channel running. The first player becomes the instance and may wipe the saved
 * settings; a later one removes itself before it can do so. The null audio backend records voices
 * and plays, and a step advances sound by 0.02 seconds, from which the expected times follow.
 */
#include "core/SoundManager.h"

#include "common/EngineFixture.h"
#include "core/PrefsManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioTestClips.h"
#include "platform/audio/NullAudioBackend.h"

namespace tf {
namespace {

// Builds a sound player as the scenes do: music source on the object, effects source on child 0.
SoundManager* BuildSoundPlayer(Engine& engine, bool isDeletePrefs = false) {
    // Activation waits until the batch ends on return, so the player starts with its effects
    // object, clips and wipe flag in place. Started inside AddComponent, it would miss an
    // isDeletePrefs set afterwards.
    auto batch = engine.BatchActivation();
    SceneObject* object = engine.CreateObject("SoundManager");
    object->tag = "SoundManager";
    AudioSource* music = object->AddComponent<AudioSource>();
    music->loop = true;
    SceneObject* effects = object->CreateChild("Resource");
    effects->AddComponent<AudioSource>();
    auto* sound = object->AddComponent<SoundManager>();
    sound->resource = effects;
    sound->isDeletePrefs = isDeletePrefs;
    sound->menuSound = test::MakeClip("menuSound", 30.f);
    sound->BgSound = test::MakeClip("BgSound", 30.f);
    sound->click = test::MakeClip("click", 0.2f);
    sound->LevelComplete = test::MakeClip("LevelComplete", 2.f);
    sound->TrainHorn = test::MakeClip("TrainHorn", 1.f);
    sound->TrainSelection = test::MakeClip("TrainSelection", 1.f);
    return sound;
}

class SoundManagerTest : public test::EngineFixture {
protected:
    NullAudioBackend& recorder() {
        // The cast is to a reference, so a backend of another type throws std::bad_cast and cannot
        // yield a null recorder.
        return dynamic_cast<NullAudioBackend&>(engine->GetModule<AudioSystem>()->backend());
    }
    static AudioSource& Music(SoundManager& s) { return *s.GetComponent<AudioSource>(); }
    static AudioSource& Effects(SoundManager& s) { return *s.resource->GetComponent<AudioSource>(); }
};

TEST_F(SoundManagerTest, FirstPlayerBecomesInstanceAndWipesSavedKeysOnlyWhenAsked) {
    for (bool wipe : {false, true}) {
        SCOPED_TRACE(wipe ? "isDeletePrefs" : "keep prefs");
        // The engine and the first round's player live on into the second round; without this
        // reset the new player would count as a duplicate.
        content::ResetGameStatics();
        EXPECT_EQ(SoundManager::Instance(), nullptr);
        PrefsManager::SetCurrentLevel(5);
        PrefsManager::SetCoinsValue(700);
        SoundManager* sound = BuildSoundPlayer(*engine, wipe);
        EXPECT_EQ(SoundManager::Instance(), sound);
        // A wiped store reads the defaults, level 1 and 0 coins.
        EXPECT_EQ(PrefsManager::GetCurrentLevel(), wipe ? 1 : 5);
        EXPECT_EQ(PrefsManager::GetCoinsValue(), wipe ? 0 : 700);
    }
}

TEST_F(SoundManagerTest, SecondPlayerInALaterSceneDestroysItselfAndMusicGoesOnAcrossTheLoad) {
    engine->scenes().Register(0, "menu", [](Engine& e) { BuildSoundPlayer(e); });
    engine->scenes().Register(1, "gameplay", [](Engine& e) {
        // The second player asks for a wipe on purpose: level 7 survives only if the duplicate is
        // turned away before the flag is acted on.
        BuildSoundPlayer(e, /*isDeletePrefs=*/true);
        e.CreateObject("Level");
    });
    engine->LoadScene(0);
    Step();
    SoundManager* first = SoundManager::Instance();
    ASSERT_NE(first, nullptr);
    first->PlayAudio(first->menuSound);
    PrefsManager::SetCurrentLevel(7);

    engine->LoadScene(1);
    Step(10);
    ASSERT_NE(engine->Find("Level"), nullptr);
    EXPECT_EQ(SoundManager::Instance(), first);
    EXPECT_EQ(engine->FindGameObjectsWithTag("SoundManager").size(), 1u);
    EXPECT_EQ(PrefsManager::GetCurrentLevel(), 7) << "the second player wipes nothing";
    EXPECT_TRUE(Music(*first).isPlaying());
    EXPECT_EQ(Music(*first).clip->name(), "menuSound");
    // Ten steps of 0.02 seconds since PlayAudio make 0.2; a restart at the load would read less.
    EXPECT_NEAR(Music(*first).time(), 0.2f, 1e-4f) << "the music was not restarted";

    SoundManager::Instance()->PlayOneShotSounds(first->click);
    EXPECT_TRUE(Effects(*first).isPlaying());
}

TEST_F(SoundManagerTest, PlayingReplacesTheChannelClipAndRestartsIt) {
    SoundManager* sound = BuildSoundPlayer(*engine);
    sound->PlayAudio(sound->menuSound);
    sound->PlayOneShotSounds(sound->click);
    // Five steps are 0.1 seconds, half the click's length, so the second click meets one that is
    // still sounding.
    Step(5);
    sound->PlayOneShotSounds(sound->click);
    EXPECT_EQ(Effects(*sound).time(), 0.f) << "a second click restarts the click";
    Step(2);
    sound->PlayOneShotSounds(sound->LevelComplete);
    Step();

    std::vector<std::string> sounding;
    for (const AudioVoice& v : recorder().voices()) sounding.push_back(v.clip->name());
    // One voice per channel: the click was only 0.04 seconds in when the jingle took its source.
    EXPECT_EQ(sounding, (std::vector<std::string>{"menuSound", "LevelComplete"})) << "the jingle cut the click";
    // 5 + 2 + 1 steps of 0.02 seconds since the music started.
    EXPECT_NEAR(Music(*sound).time(), 0.16f, 1e-4f) << "effects leave the music alone";

    sound->PlayAudio(sound->BgSound);
    EXPECT_EQ(Music(*sound).clip->name(), "BgSound");
    EXPECT_EQ(Music(*sound).time(), 0.f);
    // The volume reaches the music source alone; effects stay at full volume.
    sound->SetVolume(0.4f);
    EXPECT_FLOAT_EQ(Music(*sound).volume, 0.4f);
    EXPECT_FLOAT_EQ(Effects(*sound).volume, 1.f);

    sound->PlayTrainhornOnSelection();
    EXPECT_EQ(Effects(*sound).clip->name(), "TrainSelection");
    sound->PlayTrainhornOnGamePlay();
    EXPECT_EQ(Effects(*sound).clip->name(), "TrainHorn");
    // The last recorded play belongs to the effects source, so the horns do not cut the music.
    EXPECT_EQ(recorder().played().back().source, Effects(*sound).GetInstanceID());
}

TEST_F(SoundManagerTest, MutedByDisablingItsSourcesItPlaysNothing) {
    SoundManager* sound = BuildSoundPlayer(*engine);
    sound->PlayAudio(sound->menuSound);
    Music(*sound).SetEnabled(false);
    Effects(*sound).SetEnabled(false);
    sound->PlayOneShotSounds(sound->click);
    Step();
    EXPECT_TRUE(recorder().voices().empty());
    // The clip is still assigned while the source is disabled; only the voice is absent.
    EXPECT_EQ(Effects(*sound).clip->name(), "click");
}

TEST_F(SoundManagerTest, DestroyedInstanceReadsAsNoneAndANewPlayerTakesOver) {
    SoundManager* first = BuildSoundPlayer(*engine);
    engine->Destroy(first->gameObject());
    // The step lets the destruction finish before the instance is read.
    Step();
    EXPECT_EQ(SoundManager::Instance(), nullptr);
    SoundManager* second = BuildSoundPlayer(*engine);
    EXPECT_EQ(SoundManager::Instance(), second);
}

} // namespace
} // namespace tf
