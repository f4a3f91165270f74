// The HUD's reset: lift and level where that is clear, else the nearest free ground beside what is in the way,
// upright and at rest.
#include "mission/LevelManger.h"
#include "platform/packages/VehicleFixture.h"
#include "platform/physics/BoxCollider.h"

namespace tf::test {
namespace {

constexpr int kGround = 8;

class ResetPlayerTest : public VehicleFixture {
protected:
    ResetPlayerTest() {
        engine->Find("Ground")->SetLayer(kGround);
        levels = engine->CreateObject("GameManager")->AddComponent<LevelManger>();
        levels->groundLayers = 1 << kGround;
    }
    // A static box standing on the ground with its centre at (x, z).
    void Building(const char* name, float x, float z, const Vector3& size) {
        SceneObject* b = engine->CreateObject(name);
        b->transform().SetPosition({x, size.y * 0.5f, z});
        b->AddComponent<BoxCollider>()->SetSize(size);
    }
    LevelManger* levels = nullptr;
};

TEST_F(ResetPlayerTest, OnOpenGroundItLiftsAndLevelsOnTheSameHeading) {
    VehicleController* tractor = Machine("Tractor", VehicleTuning::FarmTractor(), {10.f, 0.f, 0.f});
    StepSeconds(1.f);
    tractor->transform().SetRotation(Quaternion::Euler(20.f, 70.f, 30.f));
    const Vector3 before = tractor->transform().position();
    levels->selectPlayer = tractor->gameObject();
    levels->ResetPlayer();
    const Transform& t = tractor->transform();
    EXPECT_NEAR((t.position() - (before + Vector3(0.f, 5.f, 0.f))).magnitude(), 0.f, 1e-4f);
    EXPECT_GT(t.up().y, 0.9999f);
    EXPECT_FALSE(Log::Contains("Reset: moved to free ground"));
}

// Fallen on its side against a tall shed, or stranded on a low roof: the lifted spot is inside or over
// something solid, so the vehicle lands beside it on the ground, upright, and stays on its wheels.
TEST_F(ResetPlayerTest, BesideAWallOrOnARoofItLandsUprightOnTheNearestFreeGround) {
    struct Case {
        const char* name;
        Vector3 buildingSize;
        Vector3 vehicleAt;
        Vector3 vehicleEuler;
    };
    const Case cases[] = {
        {"on its side against a tall shed", {6.f, 8.f, 6.f}, {3.5f, 0.8f, 0.f}, {0.f, 0.f, 90.f}},
        {"on a low roof", {5.f, 2.f, 5.f}, {0.f, 2.05f, 0.f}, {0.f, 30.f, 0.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Building("Shed", 0.f, 0.f, c.buildingSize);
        VehicleController* tractor = Machine("Tractor", VehicleTuning::FarmTractor(), c.vehicleAt);
        tractor->transform().SetRotation(Quaternion::Euler(c.vehicleEuler.x, c.vehicleEuler.y, c.vehicleEuler.z));
        Step();
        const Vector3 before = tractor->transform().position();
        levels->selectPlayer = tractor->gameObject();
        levels->ResetPlayer();
        EXPECT_TRUE(Log::Contains("Reset: moved to free ground"));
        const Transform& t = tractor->transform();
        EXPECT_GT(t.up().y, 0.9999f) << "upright";
        const Vector3 moved = t.position() - before;
        EXPECT_LT(Vector3(moved.x, 0.f, moved.z).magnitude(), 5.f) << "beside where it was";

        StepSeconds(3.f);
        const Vector3 p = t.position();
        EXPECT_NEAR(p.y, 0.f, 0.1f) << "on the ground, not on the building";
        EXPECT_GT(Upright(tractor), 0.99f);
        EXPECT_LT(tractor->speedKmh(), 0.5f);
        // Its chassis (1.6 x 3.4) is clear of the building.
        const float half = 0.5f * c.buildingSize.x;
        EXPECT_TRUE(Mathf::Abs(p.x) > half + 0.7f || Mathf::Abs(p.z) > half + 0.7f) << p.x << ", " << p.z;
        engine->Destroy(engine->Find("Shed"));
        engine->Destroy(tractor->gameObject());
        Step();
        Log::Clear();
    }
}

} // namespace
} // namespace tf::test
