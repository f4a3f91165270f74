/*
 * Checks the two ways to make an AudioClip: with its samples at hand, or lazily with a maker that
 * runs on first use. A lazy clip announces its length up front, and the samples are fitted to that
 * length once the maker has run.
 */
#include "platform/audio/AudioClip.h"

#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace tf {
namespace {

// The expected size is frames times channels. The cases cover an exact mono and stereo fit, 2
// samples padded with 3 zeros to reach 5, and 9 samples cut to 2.
TEST(AudioClipTest, ALazyClipKnowsItsLengthAndIsMadeOnceOnFirstUse) {
    struct Case {
        int frames, channels;
        size_t made; // samples the maker returns
    } cases[] = {{4, 1, 4}, {3, 2, 6}, {5, 1, 2}, {2, 1, 9}};
    for (const Case& c : cases) {
        int calls = 0;
        auto clip = AudioClip::CreateLazy("lazy", c.frames, 10, c.channels, [&] {
            ++calls;
            return std::vector<float>(c.made, 0.5f);
        });
        ASSERT_NE(clip, nullptr);
        EXPECT_FALSE(clip->ready());
        EXPECT_EQ(clip->samples(), c.frames);
        EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(c.frames) / 10.f);
        EXPECT_EQ(calls, 0) << "nothing is made before it is asked for";

        std::vector<std::thread> readers;
        // Four threads ask at once and the maker must still run only once. The plain int counter
        // is read again only after all of them have joined.
        for (int i = 0; i < 4; ++i) readers.emplace_back([&] { clip->data(); });
        for (auto& r : readers) r.join();
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(clip->ready());
        // Padded with silence or cut to the length it announced.
        const auto& d = clip->data();
        ASSERT_EQ(d.size(), static_cast<size_t>(c.frames * c.channels));
        for (size_t i = 0; i < d.size(); ++i) EXPECT_FLOAT_EQ(d[i], i < c.made ? 0.5f : 0.f);
    }
}

TEST(AudioClipTest, BadLazyClipsAreRefused) {
    Log::SetEcho(false);
    Log::Clear();
    const auto make = [] { return std::vector<float>(4, 0.f); };
    EXPECT_EQ(AudioClip::CreateLazy("rate", 4, 0, 1, make), nullptr);
    EXPECT_EQ(AudioClip::CreateLazy("channels", 4, 10, 3, make), nullptr);
    EXPECT_EQ(AudioClip::CreateLazy("length", -1, 10, 1, make), nullptr);
    EXPECT_EQ(AudioClip::CreateLazy("maker", 4, 10, 1, nullptr), nullptr);
    EXPECT_TRUE(Log::Contains("AudioClip maker: a lazy clip needs a length and a maker"));
    EXPECT_TRUE(AudioClip::Create("plain", {0.f, 1.f}, 10, 1)->ready());
}

} // namespace
} // namespace tf
