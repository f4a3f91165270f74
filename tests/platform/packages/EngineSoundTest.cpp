#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTestClips.h"
#include "platform/packages/EngineSound.h"
#include "platform/packages/VehicleFixture.h"
#include "platform/packages/VehicleTuning.h"

namespace tf::test {
namespace {

class EngineSoundTest : public VehicleFixture {};

TEST_F(EngineSoundTest, TheHumLoopsAndRisesWithSpeed) {
    VehicleController* tractor = Machine("Tractor", VehicleTuning::FarmTractor());
    auto* hum = tractor->gameObject()->AddComponent<EngineSound>();
    hum->clip = MakeClip("EngineHum", 1.f);
    Step();
    AudioSource* source = hum->source();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop);
    EXPECT_FLOAT_EQ(source->pitch, hum->idlePitch);
    Hold(DriveAction::Accelerate);
    StepSeconds(4.f);
    const float share = tractor->speedKmh() / tractor->tuning.topSpeedKmh;
    ASSERT_GT(share, 0.3f);
    EXPECT_NEAR(source->pitch, hum->idlePitch + (hum->topPitch - hum->idlePitch) * share, 0.02f);
    EXPECT_GT(source->volume, hum->idleVolume);
    hum->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
}

} // namespace
} // namespace tf::test
