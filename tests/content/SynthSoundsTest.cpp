/*
 * Checks the synthesised sound clips for presence, name, length, loudness and smooth looping, and
 * that building the set does not yet render any samples. Two tests read the samples of the set
 * from Get(), while the laziness test builds its own set and looks at the clips before their data
 * is asked for.
 */
#include "content/SynthSounds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tf::content {
namespace {

TEST(SynthSoundsTest, EveryClipIsMadeAudibleAndWithinRange) {
    const SynthSounds& s = SynthSounds::Get();
    struct Expect {
        const std::shared_ptr<AudioClip>& clip;
        const char* name;
        float minSeconds, maxSeconds;
    } clips[] = {
        {s.menuMusic, "MenuMusic", 8.f, 40.f},
        {s.gameplayMusic, "GameplayMusic", 8.f, 40.f},
        {s.click, "Click", 0.01f, 0.2f},
        {s.levelComplete, "LevelComplete", 0.5f, 3.f},
        {s.levelFail, "LevelFail", 0.5f, 3.f},
        {s.horn, "Horn", 0.2f, 2.f},
        {s.brake, "Brake", 0.2f, 2.f},
        {s.coin, "Coin", 0.1f, 1.f},
        {s.engineHum, "EngineHum", 0.5f, 3.f},
        {s.stageChime, "StageChime", 0.3f, 1.5f},
        {s.farmAmbience, "FarmAmbience", 4.f, 20.f},
    };
    // The loudest sample, of either sign, must lie above 0.5 and at most at 1: a peak of -0.8
    // passes, silence fails, and so does 1.2.
    for (const Expect& e : clips) {
        ASSERT_NE(e.clip, nullptr) << e.name;
        EXPECT_EQ(e.clip->name(), e.name);
        EXPECT_GE(e.clip->length(), e.minSeconds) << e.name;
        EXPECT_LE(e.clip->length(), e.maxSeconds) << e.name;
        float peak = 0.f;
        for (float v : e.clip->data()) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.5f) << e.name;
        EXPECT_LE(peak, 1.f) << e.name;
    }
}

TEST(SynthSoundsTest, NothingIsSynthesisedUntilPlayed) {
    // A set from Build() is used because the other tests call data() on the clips from Get(). The
    // sample count must be known even while a clip is not ready.
    const SynthSounds s = SynthSounds::Build();
    for (const auto& clip : {s.menuMusic, s.gameplayMusic, s.click, s.levelComplete, s.levelFail, s.stageChime, s.horn,
                             s.brake, s.coin, s.engineHum, s.farmAmbience}) {
        ASSERT_NE(clip, nullptr);
        EXPECT_FALSE(clip->ready()) << clip->name();
        EXPECT_GT(clip->samples(), 0) << clip->name();
    }
}

TEST(SynthSoundsTest, LoopsJoinWithoutAClick) {
    const SynthSounds& s = SynthSounds::Get();
    for (const auto& clip : {s.engineHum, s.menuMusic, s.gameplayMusic, s.farmAmbience}) {
        const auto& d = clip->data();
        // On repeat the last sample is followed by the first, so a large jump between them would
        // be heard as a click.
        EXPECT_LT(std::fabs(d.back() - d.front()), 0.05f) << clip->name();
    }
}

} // namespace
} // namespace tf::content
