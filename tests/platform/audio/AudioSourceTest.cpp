/*
 * Tests AudioSource playback against a backend that records what it is told instead of sounding
 * it. A source starts clips, engine frames move its position, and the recorder shows the starts,
 * the stops and the voices in the current mix. Starts are recorded at once, while the tests step a
 * frame before reading the voices or the master volume. Most timings come from the default frame
 * of 0.02 s and clips whose length is a whole number of hundredths of a second.
 */
#include "platform/audio/AudioSource.h"

#include "common/EngineFixture.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioTestClips.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/engine/Time.h"

namespace tf {
namespace {

class AudioSourceTest : public test::EngineFixture {
protected:
    AudioSourceTest() {
        object = engine->CreateObject("Speaker");
        source = object->AddComponent<AudioSource>();
    }
    // The cast is to a reference, so it throws std::bad_cast if the engine runs with another
    // backend, and the test fails there instead of reading wrong data.
    NullAudioBackend& recorder() {
        return dynamic_cast<NullAudioBackend&>(engine->GetModule<AudioSystem>()->backend());
    }

    SceneObject* object;
    AudioSource* source;
};

TEST(AudioClipTest, LengthFollowsFramesAndRateAndBadFormatsAreRefused) {
    Log::SetEcho(false);
    Log::Clear();
    // The odd extra sample is half a stereo frame. It is dropped: 44101 values become 22050
    // frames, which is 1 s at this rate.
    auto stereo = AudioClip::Create("s", std::vector<float>(2 * 22050 + 1, 0.f), 22050, 2);
    ASSERT_TRUE(stereo);
    EXPECT_EQ(stereo->samples(), 22050);
    EXPECT_FLOAT_EQ(stereo->length(), 1.f);
    EXPECT_EQ(stereo->data().size(), 2u * 22050u);
    EXPECT_EQ(AudioClip::Create("a", {0.f}, 0, 1), nullptr);
    EXPECT_EQ(AudioClip::Create("b", {0.f}, 44100, 3), nullptr);
    // One line for each of the two refused clips, and none for the stereo clip that was trimmed.
    EXPECT_EQ(Log::Lines().size(), 2u);
}

// The clip lasts 50 / 100 = 0.5 s. Ten frames reach 0.2 s and twenty more pass the end at 0.6 s,
// all worked out from the announced length without running the maker.
TEST_F(AudioSourceTest, WithoutASoundDeviceALazyClipPlaysToItsEndUnmade) {
    int made = 0;
    source->clip = AudioClip::CreateLazy("lazy", 50, 100, 1, [&] {
        ++made;
        return std::vector<float>(50, 0.5f);
    });
    source->Play();
    Step(10, 0.02f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f);
    Step(20, 0.02f);
    EXPECT_FALSE(source->isPlaying());
    ASSERT_EQ(recorder().played().size(), 1u);
    EXPECT_EQ(recorder().played()[0].clip, "lazy");
    EXPECT_EQ(made, 0);
}

TEST_F(AudioSourceTest, NonLoopingClipEndsAfterItsLengthInRealTimeEvenWhenGameTimeIsFrozen) {
    struct Case {
        const char* name;
        float timeScale;
        float pitch;
        // At pitch 1 the 1 s clip takes 1 / 0.02 = 50 frames, so it still plays after 49. At pitch
        // 2 it takes 25, so 24.
        int framesStillPlaying; // frames of 0.02 s after which it still plays; one more ends it
    };
    const Case cases[] = {
        {"normal", 1.f, 1.f, 49},
        {"frozen game time", 0.f, 1.f, 49},
        {"double pitch", 1.f, 2.f, 24},
    };
    source->clip = test::MakeClip("jingle", 1.f);
    // The same source is used for each case, so this also shows that a finished source can be
    // played again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Time::SetTimeScale(c.timeScale);
        source->pitch = c.pitch;
        source->Play();
        Step(c.framesStillPlaying);
        EXPECT_TRUE(source->isPlaying());
        Step(1);
        EXPECT_FALSE(source->isPlaying());
        EXPECT_EQ(source->time(), 0.f);
        EXPECT_EQ(source->clip->name(), "jingle") << "the clip stays set after it finishes";
    }
}

TEST_F(AudioSourceTest, LoopingClipWrapsAndKeepsPlaying) {
    source->clip = test::MakeClip("music", 0.5f);
    source->loop = true;
    source->Play();
    Step(30); // 0.6 s
    EXPECT_TRUE(source->isPlaying());
    // 0.6 s into a 0.5 s loop is 0.1 s into the second round; the position wraps instead of
    // stopping at the end.
    EXPECT_NEAR(source->time(), 0.1f, 1e-4f);
    ASSERT_EQ(recorder().voices().size(), 1u);
    EXPECT_TRUE(recorder().voices()[0].loop);
}

// A source has one main clip at a time. The second Play stops the first voice, hence the single
// stop, and the new start is recorded with the source's own volume.
TEST_F(AudioSourceTest, PlayRestartsFromTheBeginningAndCutsTheSoundingClip) {
    source->clip = test::MakeClip("click", 1.f);
    source->volume = 0.5f;
    source->Play();
    Step(10);
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f);
    source->clip = test::MakeClip("LevelComplete", 1.f);
    source->Play();
    EXPECT_EQ(source->time(), 0.f);
    ASSERT_EQ(recorder().played().size(), 2u);
    EXPECT_EQ(recorder().played()[1].clip, "LevelComplete");
    EXPECT_EQ(recorder().played()[1].source, source->GetInstanceID());
    EXPECT_FLOAT_EQ(recorder().played()[1].volume, 0.5f);
    EXPECT_FALSE(recorder().played()[1].oneShot);
    EXPECT_EQ(recorder().stops(), 1);
    Step(1);
    ASSERT_EQ(recorder().voices().size(), 1u) << "only the new clip sounds";
    EXPECT_EQ(recorder().voices()[0].clip->name(), "LevelComplete");
}

TEST_F(AudioSourceTest, OneShotPlaysBesideTheMainClipAndEndsOnItsOwn) {
    source->clip = test::MakeClip("music", 10.f);
    source->Play();
    Step(5);
    source->PlayOneShot(test::MakeClip("horn", 0.2f), 0.5f);
    // The requested volume of 3 is above the range and is cut to 1.
    source->PlayOneShot(test::MakeClip("horn", 0.2f), 3.f);
    ASSERT_EQ(recorder().played().size(), 3u);
    EXPECT_TRUE(recorder().played()[1].oneShot);
    EXPECT_FLOAT_EQ(recorder().played()[1].volume, 0.5f);
    EXPECT_FLOAT_EQ(recorder().played()[2].volume, 1.f) << "effective volume stays within 0..1";
    Step(1);
    EXPECT_EQ(recorder().voices().size(), 3u);
    // Five frames before the one-shots and one after make 6 x 0.02 = 0.12 s.
    EXPECT_NEAR(source->time(), 0.12f, 1e-4f) << "the main clip is not restarted";
    // Each horn lasts 0.2 s, or 10 frames. This makes 11 since they started, so only the music is
    // left.
    Step(10);
    EXPECT_EQ(recorder().voices().size(), 1u);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DisabledOrHiddenSourceIsSilentAndIgnoresPlay) {
    source->clip = test::MakeClip("music", 10.f);
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    // Neither kind of play takes effect while the source is disabled, and hiding its object below
    // silences it in the same way.
    source->Play();
    source->PlayOneShot(source->clip);
    EXPECT_FALSE(source->isPlaying());

    source->SetEnabled(true);
    source->Play();
    object->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    Step(1);
    EXPECT_TRUE(recorder().voices().empty());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabled) {
    auto* other = engine->CreateObject("Ambience");
    AudioSource* ambience;
    {
        // Waking is held back until the batch goes out of scope, so the clip and the flag are
        // already set when the source is enabled. Otherwise the component could wake before it had
        // anything to play.
        auto batch = engine->BatchActivation();
        ambience = other->AddComponent<AudioSource>();
        ambience->clip = test::MakeClip("wind", 1.f);
        ambience->playOnAwake = true;
    }
    EXPECT_TRUE(ambience->isPlaying());
    // Starting is tied to being enabled, not just to the first wake: turning the source off and on
    // again starts the clip from its beginning.
    ambience->SetEnabled(false);
    ambience->SetEnabled(true);
    EXPECT_TRUE(ambience->isPlaying());
    EXPECT_EQ(ambience->time(), 0.f);
}

TEST_F(AudioSourceTest, DestroyedSourceLeavesTheMix) {
    source->clip = test::MakeClip("music", 10.f);
    source->Play();
    Step(1);
    EXPECT_EQ(recorder().voices().size(), 1u);
    engine->Destroy(object);
    Step(2);
    EXPECT_TRUE(recorder().voices().empty());
    // Exactly one stop: the destroyed source ends its voice once, not again on the following
    // frame.
    EXPECT_EQ(recorder().stops(), 1);
}

TEST_F(AudioSourceTest, ListenerPauseHoldsPlaybackAndMasterVolumeIsClamped) {
    source->clip = test::MakeClip("music", 1.f);
    source->Play();
    AudioListener::SetPause(true);
    // The 100 frames make 2 s, twice the length of the clip. A paused source still counts as
    // playing, but its position does not move, so it cannot run out.
    Step(100);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.f);
    AudioListener::SetPause(false);
    Step(10);
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f);

    AudioListener::SetVolume(1.5f);
    EXPECT_EQ(AudioListener::volume(), 1.f);
    AudioListener::SetVolume(-1.f);
    EXPECT_EQ(AudioListener::volume(), 0.f);
    AudioListener::SetVolume(0.3f);
    // The clamped value can be read back at once, but the test steps a frame before it expects the
    // backend to have the new volume.
    Step(1);
    EXPECT_FLOAT_EQ(recorder().masterVolume(), 0.3f);
}

// This engine has no audio module. Volume and pause are then not kept anywhere: writes are dropped
// without an error and reads give full volume and not paused.
TEST(AudioListenerTest, WithoutAnAudioSystemReadsFullVolumeAndIgnoresWrites) {
    Engine bare;
    AudioListener::SetVolume(0.2f);
    AudioListener::SetPause(true);
    EXPECT_EQ(AudioListener::volume(), 1.f);
    EXPECT_FALSE(AudioListener::pause());
}

} // namespace
} // namespace tf
