#include "leftover/DogRotationLevlScript.h"

#include "common/EngineFixture.h"

namespace tf::test {
namespace {

// Frames of 1/32 s add up exactly, so a 2 s turn is 64 frames.
constexpr float kDt = 1.f / 32.f;
constexpr int kTurnFrames = 64;

class DogRotationTest : public EngineFixture {
protected:
    // A tilted model, so a turn about the world's up axis differs from one about the model's own.
    void SetUp() override {
        model = engine->CreateObject("Vehicle");
        model->transform().SetLocalRotation(start);
        model->AddComponent<DogRotationLevlScript>();
    }
    // Degrees from the start rotation turned by angle about the world up axis.
    float Off(float angle) const {
        return Quaternion::Angle(model->transform().localRotation(),
                                 Quaternion::AngleAxis(angle, Vector3::up()) * start);
    }

    const Quaternion start = Quaternion::Euler(20.f, 30.f, 0.f);
    SceneObject* model = nullptr;
};

TEST_F(DogRotationTest, HalfTurnInOneSecondFullTurnInTwoThenStartsOverFromTheStartRotation) {
    Step(kTurnFrames / 4, kDt);
    EXPECT_LT(Off(90.f), 0.01f);
    Step(kTurnFrames / 4, kDt);
    EXPECT_LT(Off(180.f), 0.01f);
    Step(kTurnFrames / 2, kDt);
    EXPECT_LT(Off(0.f), 0.01f);
    // The next turn starts from the rotation put back at the end of this one.
    Step(1, kDt);
    EXPECT_LT(Off(360.f / kTurnFrames), 0.01f);
    Step(kTurnFrames / 2 - 1, kDt);
    EXPECT_LT(Off(180.f), 0.01f);
    // Many turns later it is still on the same beat, about the same axis.
    Step(kTurnFrames * 20, kDt);
    EXPECT_LT(Off(180.f), 0.01f);
}

TEST_F(DogRotationTest, StopsWithItsObjectAndStartsAFreshTurnWhenShownAgain) {
    Step(kTurnFrames / 4, kDt);
    model->SetActive(false);
    Step(kTurnFrames / 4, kDt);
    EXPECT_LT(Off(90.f), 0.01f);
    // The fresh turn takes its first step at once, from where the model stood.
    model->SetActive(true);
    EXPECT_LT(Off(90.f + 360.f / kTurnFrames), 0.01f);
    Step(kTurnFrames / 2 - 1, kDt);
    EXPECT_LT(Off(270.f), 0.01f);
}

} // namespace
} // namespace tf::test
