/*
 * Checks the camera move of a boost from the outside: enabling the shake component starts it, the
 * follow camera's distance is sampled at chosen times, and the component disables itself at the
 * end. The fixture keeps pointers to the camera, the shake and the two effect objects, and the
 * tests read their state between time steps.
 */
#include "camera/CameraShake.h"

#include "camera/CameraFixture.h"
#include "platform/packages/VehicleFollowCamera.h"
#include "platform/render/ParticleSystem.h"

namespace tf::test {
namespace {

class CameraShakeTest : public CameraFixture {
protected:
    // The follow camera with the boost effect below it; the effect starts switched off, as in the scene.
    void SetUp() override {
        SceneObject* rig = Object("FollowCamera");
        follow = rig->AddComponent<VehicleFollowCamera>();
        follow->distance = 5.f;
        SceneObject* holder = engine->CreateObject("NitroEffects", rig);
        holder->transform().SetLocalPosition({0.f, 0.2f, 1.f});
        air = engine->CreateObject("AirEffect", holder);
        air->AddComponent<ParticleSystem>()->playOnAwake = false;
        air->SetActive(false);
        nos = engine->CreateObject("NosFlame", rig);
        nos->SetActive(false);
        // Held until SetUp returns, so nosEffect is assigned and the component disabled within the
        // batch that adds it.
        auto batch = engine->BatchActivation();
        shake = holder->AddComponent<CameraShake>();
        shake->nosEffect = nos;
        shake->SetEnabled(false);
    }
    void Boost() { shake->SetEnabled(true); }

    VehicleFollowCamera* follow = nullptr;
    CameraShake* shake = nullptr;
    SceneObject* air = nullptr;
    SceneObject* nos = nullptr;
};

TEST_F(CameraShakeTest, ABoostBacksTheCameraOffToJustPastEightThenClosesInToAboutSix) {
    EXPECT_EQ(shake->followCamera.get(), follow);
    Boost();
    EXPECT_FLOAT_EQ(shake->shakeDuration, 4.f);
    EXPECT_TRUE(air->activeSelf());
    EXPECT_TRUE(nos->activeSelf());
    EXPECT_TRUE(air->GetComponent<ParticleSystem>()->isPlaying());
    StepSeconds(1.1f);
    EXPECT_GE(follow->distance, 8.f);
    EXPECT_LT(follow->distance, 8.1f);
    // 1.1 + 2.8 = 3.9 s, just short of the 4 s duration.
    StepSeconds(2.8f); // held there until four seconds have passed
    EXPECT_GE(follow->distance, 8.f);
    EXPECT_LT(follow->distance, 8.1f);
    // At 4.5 s the effects are already off, but the component stays enabled for a while longer; by
    // 6 s it has disabled itself.
    StepSeconds(0.6f);
    EXPECT_LE(follow->distance, 6.f);
    EXPECT_GT(follow->distance, 5.85f);
    EXPECT_FALSE(air->activeSelf());
    EXPECT_FALSE(nos->activeSelf());
    EXPECT_TRUE(shake->enabled());
    StepSeconds(1.5f);
    EXPECT_FALSE(shake->enabled());
    EXPECT_FALSE(shake->isOnce);
}

TEST_F(CameraShakeTest, AFarCameraStaysDuringTheBoostAndComesToAboutSixAfter) {
    follow->distance = 10.f;
    Boost();
    StepSeconds(3.9f);
    // 10 is already beyond the 8 or so that a boost backs off to, so the distance is left alone
    // until the four seconds are over.
    EXPECT_FLOAT_EQ(follow->distance, 10.f);
    StepSeconds(1.f);
    EXPECT_LE(follow->distance, 6.f);
    EXPECT_GT(follow->distance, 5.85f);
}

TEST_F(CameraShakeTest, EachEnablingRepeatsTheWholeBoost) {
    Boost();
    StepSeconds(6.f);
    ASSERT_FALSE(shake->enabled());
    const float rested = follow->distance;
    // The holder is put back where it stood when this boost began.
    shake->transform().SetLocalPosition({0.f, 0.5f, 2.f});
    Boost();
    EXPECT_TRUE(air->activeSelf());
    StepSeconds(1.2f);
    EXPECT_GT(follow->distance, rested + 1.f);
    // Moved in mid-boost: the end must restore the pose held at enabling, (0, 0.5, 2), not the one
    // from SetUp.
    shake->transform().SetLocalPosition({1.f, 1.f, 1.f});
    StepSeconds(5.f);
    EXPECT_FALSE(shake->enabled());
    EXPECT_FALSE(air->activeSelf());
    EXPECT_EQ(shake->transform().localPosition(), Vector3(0.f, 0.5f, 2.f));
}

TEST_F(CameraShakeTest, SaysItGotNitroOneAndAHalfSecondsAfterCreation) {
    // Boost() is not called here, so the message does not depend on the component being enabled.
    StepSeconds(1.4f);
    EXPECT_FALSE(Log::Contains("get Nos "));
    StepSeconds(0.2f);
    EXPECT_EQ(Log::Count("get Nos "), 1);
}

} // namespace
} // namespace tf::test
