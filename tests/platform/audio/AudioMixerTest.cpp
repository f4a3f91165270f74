#include "platform/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <future>
#include <vector>

namespace tf {
namespace {

// A constant mono clip at the mixer's own rate: every mixed sample shows the gain applied.
std::shared_ptr<AudioClip> Constant(float value, int frames, int rate = 100) {
    return AudioClip::Create("c", std::vector<float>(static_cast<size_t>(frames), value), rate, 1);
}

AudioVoice Voice(std::uint64_t id, std::shared_ptr<AudioClip> clip, float volume = 1.f, bool loop = false) {
    AudioVoice v;
    v.id = id;
    v.clip = std::move(clip);
    v.volume = volume;
    v.loop = loop;
    return v;
}

std::vector<float> Mix(AudioMixer& m, int frames) {
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    m.Mix(out.data(), frames);
    return out;
}

TEST(AudioMixerTest, VoicesAddWithTheirVolumeAndTheMasterVolume) {
    AudioMixer m(100);
    const AudioVoice a = Voice(1, Constant(0.5f, 50), 0.5f), b = Voice(2, Constant(0.2f, 50));
    m.Play(a);
    m.Play(b);
    std::vector<AudioVoice> both = {a, b};
    m.Submit(both, 0.5f, false);
    const auto out = Mix(m, 4);
    for (float s : out) EXPECT_NEAR(s, (0.25f + 0.2f) * 0.5f, 1e-6f); // both channels of a mono clip
}

TEST(AudioMixerTest, OneShotsEndAndLoopsWrap) {
    AudioMixer m(100);
    m.Play(Voice(1, Constant(0.5f, 3)));
    m.Play(Voice(2, Constant(0.25f, 3), 1.f, true));
    const auto out = Mix(m, 8);
    EXPECT_NEAR(out[2 * 2], 0.75f, 1e-6f);     // frame 2: both
    EXPECT_NEAR(out[3 * 2], 0.25f, 1e-6f);     // frame 3: the one-shot is over
    EXPECT_NEAR(out[7 * 2 + 1], 0.25f, 1e-6f); // the loop goes on
    EXPECT_EQ(m.voiceCount(), 1u);
}

TEST(AudioMixerTest, ALazyClipIsMadeOffTheMixingThreadAndSilentUntilThen) {
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    auto clip = AudioClip::CreateLazy("lazy", 50, 100, 1, [open] {
        open.wait();
        return std::vector<float>(50, 0.5f);
    });
    AudioMixer m(100);
    m.Play(Voice(1, clip));
    // The worker is held inside the maker: mixing does not wait for it, and the voice keeps its place.
    for (float s : Mix(m, 4)) EXPECT_EQ(s, 0.f);
    EXPECT_EQ(m.voiceCount(), 1u);
    gate.set_value();
    m.FinishClips();
    EXPECT_TRUE(clip->ready());
    for (float s : Mix(m, 4)) EXPECT_NEAR(s, 0.5f, 1e-6f);
}

TEST(AudioMixerTest, StoppedUnlistedAndPausedVoicesAreSilent) {
    AudioMixer m(100);
    const AudioVoice a = Voice(1, Constant(0.5f, 100)), b = Voice(2, Constant(0.5f, 100));
    m.Play(a);
    m.Play(b);
    m.Stop(1);
    std::vector<AudioVoice> onlyB = {b};
    m.Submit(onlyB, 1.f, true);
    for (float s : Mix(m, 4)) EXPECT_EQ(s, 0.f);
    m.Submit({}, 1.f, false); // the game no longer lists b: a disabled source
    for (float s : Mix(m, 4)) EXPECT_EQ(s, 0.f);
    EXPECT_EQ(m.voiceCount(), 0u);
}

TEST(AudioMixerTest, ClipsAreResampledByRateAndPitchAndTheSumIsClamped) {
    AudioMixer m(200);
    // A 100 Hz clip of 10 frames lasts 20 output frames at 200 Hz; at pitch 2 it lasts 10.
    AudioVoice slow = Voice(1, Constant(0.9f, 10)), fast = Voice(2, Constant(0.9f, 10));
    fast.pitch = 2.f;
    m.Play(slow);
    m.Play(fast);
    const auto out = Mix(m, 30);
    EXPECT_EQ(out[5 * 2], 1.f);            // 1.8 clamped
    EXPECT_NEAR(out[15 * 2], 0.9f, 1e-6f); // only the slow one
    EXPECT_EQ(out[25 * 2], 0.f);
}

TEST(AudioMixerTest, AGameSeekMovesTheVoiceButSmallDriftDoesNot) {
    AudioMixer m(100);
    std::vector<float> ramp(200);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 1000.f;
    AudioVoice v = Voice(1, AudioClip::Create("ramp", ramp, 100, 1));
    m.Play(v);
    Mix(m, 10);       // now at 0.1 s
    v.position = 0.2; // within the drift allowance
    std::vector<AudioVoice> list = {v};
    m.Submit(list, 1.f, false);
    EXPECT_NEAR(Mix(m, 1)[0], 0.010f, 1e-6f);
    list[0].position = 1.5; // a seek
    m.Submit(list, 1.f, false);
    EXPECT_NEAR(Mix(m, 1)[0], 0.150f, 1e-6f);
}

} // namespace
} // namespace tf
