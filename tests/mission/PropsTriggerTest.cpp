// A loaded prop falling onto the forbidden surface fails the level; the debugging aid logs what it meets.
#include "mission/PropsTrigger.h"

#include "ZoneFixture.h"
#include "mission/CollectionCheck.h"

namespace tf::test {
namespace {

class PropsTriggerTest : public ZoneFixture {
protected:
    // A box falling onto the ground from half a metre.
    SceneObject* FallingBox(Engine& e, const std::string& name) {
        SceneObject* box = e.CreateObject(name);
        box->transform().SetPosition({0, 1.f, 0});
        auto batch = e.BatchActivation();
        box->AddComponent<BoxCollider>();
        box->AddComponent<Rigidbody>();
        return box;
    }
};

TEST_F(PropsTriggerTest, FailsOnlyOnTheSurfaceWhoseLayerNumberEqualsTheMaskValue) {
    // The mask is compared as a plain number with the ground's layer: 8 against 8 fails the level,
    // while layer 3 does not, although 1 << 3 is also 8.
    const struct {
        int groundLayer, mask;
        bool fails;
    } cases[] = {
        {8, 8, true},
        {3, 8, false}, // 8 read as a set of bits would select layer 3
        {0, 8, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.groundLayer) + " " + std::to_string(c.mask));
        // The log outlives a pass of the loop, so lines left by the failing first case would spoil
        // the zero counts of the next two.
        Log::Clear();
        scene = [&](Engine& e) {
            Ground()->SetLayer(c.groundLayer);
            FallingBox(e, "Hay")->AddComponent<PropsTrigger>()->layermask = c.mask;
        };
        Play(19);
        StepSeconds(1.f);
        // The box goes on resting on the ground after landing, yet one line is expected, so the
        // reaction belongs to the first contact only.
        EXPECT_EQ(Log::Count("Collision with Ground"), c.fails ? 1 : 0);
        EXPECT_EQ(Log::Count("LevelFail Here"), c.fails ? 1 : 0);
        // The failure is logged within the first second, and the menu is looked for only after 1.5
        // s in total.
        StepSeconds(0.5f);
        EXPECT_EQ(g.levelFailMenu->activeSelf(), c.fails);
        if (c.fails) {
            EXPECT_EQ(g.failStatement->text, "Drive carefully Dont Let Loaded Cars fall down.");
        }
    }
}

class CollectionCheckTest : public ZoneFixture {};

TEST_F(CollectionCheckTest, LogsTriggerEntriesAndCollisions) {
    SceneObject* body = nullptr;
    scene = [&](Engine& e) {
        Ground();
        // The gate stands at x = 10, away from the crate that falls at x = 0. The first second can
        // therefore yield only the collision line, and the trigger line has to wait until the cart
        // is moved in.
        Zone("Gate", "Untagged", {10, 1, 0})->AddComponent<CollectionCheck>();
        SceneObject* crate = e.CreateObject("Crate");
        crate->transform().SetPosition({0, 1.f, 0});
        auto batch = e.BatchActivation();
        crate->AddComponent<BoxCollider>();
        crate->AddComponent<Rigidbody>();
        crate->AddComponent<CollectionCheck>();
        body = Body("Cart", {20, 1, 0});
    };
    Play(2);
    StepSeconds(1.f);
    EXPECT_EQ(Log::Count("Collision Other Object Ground"), 1);
    EXPECT_EQ(Log::Count("Trigger Other Object"), 0);
    MoveTo(body, {10, 1, 0});
    Step();
    EXPECT_EQ(Log::Count("Trigger Other Object"), 1);
}

} // namespace
} // namespace tf::test
