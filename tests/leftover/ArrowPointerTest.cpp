/*
 * Checks that arrows find a target by its tag, turn their forward axis toward it and keep
 * following it as it moves. The tests place tagged objects and a bare arrow, add a pointer
 * component and step the engine, then measure the angle left between the arrow and its target. One
 * pointer waits two seconds before it takes a target, the other has one after the first frame.
 */
#include "leftover/ArrowPointer.h"

#include "LeftoverFixture.h"
#include "leftover/ArrowThiefPointer.h"

namespace tf::test {
namespace {

class ArrowPointerTest : public LeftoverFixture {
protected:
    SceneObject* ArrowAt(const Vector3& at) {
        SceneObject* arrow = engine->CreateObject("Arrow");
        arrow->transform().SetPosition(at);
        return arrow;
    }
    // Degrees between the arrow's forward axis and the direction to the object.
    static float Off(const SceneObject& arrow, const SceneObject& to) {
        return Vector3::Angle(arrow.transform().forward(), to.transform().position() - arrow.transform().position());
    }
};

TEST_F(ArrowPointerTest, PointsAtTheProofOnInvestigationLevelsElseAtTheEnemyFromTwoSecondsOn) {
    for (bool investigated : {true, false}) {
        SCOPED_TRACE(investigated ? "investigated level" : "chase level");
        Restart();
        SceneObject* enemy = Tagged("Thief", "Enemy", {10, 0, 0});
        // Enemy and proof stand on opposite sides of the arrow, so picking the wrong one is 180
        // degrees off.
        SceneObject* proof = Tagged("Bag", "Proof", {-10, 0, 0});
        SceneObject* arrow = ArrowAt({0, 0, 0});
        auto* pointer = arrow->AddComponent<ArrowPointer>();
        pointer->isInvestigatedLevel = investigated;
        SceneObject* target = investigated ? proof : enemy;

        StepSeconds(1.9f);
        EXPECT_EQ(pointer->target.get(), nullptr);
        EXPECT_EQ(arrow->transform().forward(), Vector3::forward());
        StepSeconds(0.2f);
        EXPECT_EQ(pointer->target.get(), target);
        EXPECT_LT(Off(*arrow, *target), 0.01f);
        // Follows the target as it moves, on the next physics step.
        target->transform().SetPosition({0, 0, -10});
        // The new place is a quarter turn from either starting direction, so an arrow that aimed
        // only once would be 90 degrees off.
        Step();
        EXPECT_LT(Off(*arrow, *target), 0.01f);
    }
}

TEST_F(ArrowPointerTest, ThiefPointerTargetsTheEnemyFromTheFirstFrame) {
    SceneObject* enemy = Tagged("Thief", "Enemy", {3, 0, 4});
    // The arrow stands 1 above the enemy, 5 away on the ground, so it must tilt down too; turning
    // only about the vertical axis would leave about 11 degrees.
    SceneObject* arrow = ArrowAt({0, 1, 0});
    auto* pointer = arrow->AddComponent<ArrowThiefPointer>();
    Step();
    EXPECT_EQ(pointer->target.get(), enemy);
    EXPECT_LT(Off(*arrow, *enemy), 0.01f);
    enemy->transform().SetPosition({-5, 0, 0});
    Step();
    EXPECT_LT(Off(*arrow, *enemy), 0.01f);
}

TEST_F(ArrowPointerTest, NoTaggedTargetLeavesTheArrowAloneWithALogLine) {
    SceneObject* arrow = ArrowAt({0, 0, 0});
    arrow->AddComponent<ArrowPointer>()->isInvestigatedLevel = true;
    SceneObject* other = ArrowAt({0, 0, 5});
    other->AddComponent<ArrowThiefPointer>();
    // Only Enemy is tagged, so the first arrow finds no Proof while the thief pointer has its
    // target; hence one log line is expected and the other refused.
    Tagged("Thief", "Enemy", {10, 0, 0});
    StepSeconds(3.f);
    EXPECT_EQ(arrow->transform().forward(), Vector3::forward());
    EXPECT_TRUE(Log::Contains("Arrow: nothing tagged Proof to point at"));
    EXPECT_FALSE(Log::Contains("Arrow: nothing tagged Enemy to point at"));
}

} // namespace
} // namespace tf::test
