#include "platform/packages/EngineSound.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTestClips.h"
#include "platform/packages/VehicleFixture.h"
#include "platform/packages/VehicleTuning.h"

namespace tf::test {
namespace {

class EngineSoundTest : public VehicleFixture {};

TEST_F(EngineSoundTest, TheHumLoopsAndRisesWithSpeedAndLoad) {
    VehicleController* tractor = Machine("Tractor", VehicleTuning::FarmTractor());
    auto* hum = tractor->gameObject()->AddComponent<EngineSound>();
    hum->clip = MakeClip("EngineHum", 1.f);
    Step();
    AudioSource* source = hum->source();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop);
    EXPECT_FLOAT_EQ(source->pitch, hum->idlePitch);
    EXPECT_FLOAT_EQ(source->volume, hum->idleVolume);

    const auto bySpeed = [&] {
        return hum->idlePitch + (hum->topPitch - hum->idlePitch) * tractor->speedKmh() / tractor->tuning.topSpeedKmh;
    };
    // Pulling away: low speed, full load; the pedal lifts the pitch above what the speed alone gives.
    Hold(DriveAction::Accelerate);
    StepSeconds(0.5f);
    ASSERT_GT(tractor->load(), 0.9f);
    EXPECT_NEAR(source->pitch, bySpeed() + hum->loadPitch, 0.03f);
    const float pullingVolume = source->volume;

    // Off the pedal at speed: the load eases away and the pitch follows the speed alone.
    StepSeconds(3.5f);
    ASSERT_GT(tractor->speedKmh() / tractor->tuning.topSpeedKmh, 0.3f);
    Hold(DriveAction::Accelerate, false);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(tractor->load(), 0.f);
    EXPECT_NEAR(source->pitch, bySpeed(), 0.02f);
    EXPECT_GT(source->pitch, hum->idlePitch + 0.2f);
    EXPECT_GT(pullingVolume, hum->idleVolume);

    hum->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
}

} // namespace
} // namespace tf::test
