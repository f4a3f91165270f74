// Casts and overlap queries: nearest hit on the mask, other layers passed, triggers only when asked.
#include "PhysicsFixture.h"
#include "platform/physics/Physics.h"

namespace tf::test {
namespace {

class PhysicsCast : public PhysicsFixture {
protected:
    // The wall is 1 m thick and centred on z, so its near face is at z - 0.5. At a height of 1 it
    // also stands squarely in the way of casts that start at (0, 1, 0) and run along z.
    SceneObject* Wall(const std::string& name, float z, int layer, bool trigger = false) {
        SceneObject* o = engine->CreateObject(name);
        o->SetLayer(layer);
        o->transform().SetPosition({0, 1, z});
        auto* box = o->AddComponent<BoxCollider>();
        box->SetSize({4, 2, 1});
        box->SetTrigger(trigger);
        return o;
    }
};

// The distance is how far the sphere's centre travels: with radius 0.5, the wall at 5 is struck
// after 5 - 0.5 - 0.5 = 4 m. The contact point lies one radius further, at z = 4.5. No step runs
// before the casts, so colliders must be found as soon as they have been added.
TEST_F(PhysicsCast, SphereSweepHitsTheNearestObstacleOnItsMask) {
    Wall("Near", 5, 8);
    Wall("Far", 10, 9);
    Wall("Sensor", 3, 9, true);
    struct Case {
        int mask;
        const char* expected; // nullptr: no hit
        float distance;
    };
    const Case cases[] = {
        {Physics::AllLayers, "Near", 5.f - 0.5f - 0.5f},
        {1 << 9, "Far", 10.f - 0.5f - 0.5f}, // passes the near wall on layer 8 and the trigger
        {1 << 8, "Near", 4.f},
        {1 << 3, nullptr, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        RaycastHit hit;
        bool struck = Physics::SphereCast({0, 1, 0}, 0.5f, Vector3::forward(), hit, 50.f, c.mask);
        ASSERT_EQ(struck, c.expected != nullptr);
        // Nothing more is checked after a miss, as there is no collider to name.
        if (!struck) continue;
        EXPECT_EQ(hit.collider->gameObject()->name, c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 0.02f);
        EXPECT_NEAR(hit.point.z, c.distance + 0.5f, 0.02f);
        EXPECT_NEAR(hit.normal.z, -1.f, 1e-3f);
    }
    RaycastHit hit;
    // The nearest solid wall needs 4 m of travel, so a limit of 3 m ends the sweep before it.
    EXPECT_FALSE(Physics::SphereCast({0, 1, 0}, 0.5f, Vector3::forward(), hit, 3.f));
}

TEST_F(PhysicsCast, RayReportsPointNormalDistanceAndColliderAndSeesTriggersOnlyWhenAsked) {
    Wall("Sensor", 3, 0, true);
    Wall("Wall", 6, 0);
    RaycastHit hit;
    // The direction has length 2 on purpose. The distance must still come out in metres, 5.5 to
    // the wall's near face, and not as a multiple of the vector given.
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 2}, 100.f, hit));
    EXPECT_EQ(hit.collider->gameObject()->name, "Wall");
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
    EXPECT_EQ(hit.point, Vector3(0, 1, 5.5f));
    EXPECT_EQ(hit.normal, Vector3(0, 0, -1));
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, Vector3::forward(), 100.f, hit, Physics::AllLayers,
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider->gameObject()->name, "Sensor");
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, Vector3::forward(), 5.f, hit));
    // A zero direction leads nowhere and counts as a miss.
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, Vector3::zero(), 100.f, hit));
}

// The children stand at z = 8 and z = 12, so their unit boxes have near faces at 7.5 and 11.5. A
// hit names the child that carries the collider, while attachedRigidbody leads to the body on the
// parent.
TEST_F(PhysicsCast, HitsOnABodyNameTheColliderStruckAndItsLayer) {
    SceneObject* cart = engine->CreateObject("Cart");
    cart->transform().SetPosition({0, 1, 10});
    SceneObject* front = cart->CreateChild("Front");
    front->transform().SetLocalPosition({0, 0, -2});
    front->SetLayer(4);
    SceneObject* back = cart->CreateChild("Back");
    back->transform().SetLocalPosition({0, 0, 2});
    {
        auto batch = engine->BatchActivation();
        cart->AddComponent<Rigidbody>()->SetKinematic(true);
        front->AddComponent<BoxCollider>();
        back->AddComponent<BoxCollider>();
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, Vector3::forward(), 100.f, hit));
    EXPECT_EQ(hit.collider->gameObject()->name, "Front");
    EXPECT_EQ(hit.collider->attachedRigidbody(), cart->GetComponent<Rigidbody>());
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    // The mask takes out layer 4 only. That is the layer of Front itself, not of the cart, so the
    // ray passes Front and reaches Back on the same body.
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, Vector3::forward(), 100.f, hit, ~(1 << 4)));
    EXPECT_EQ(hit.collider->gameObject()->name, "Back");
    EXPECT_NEAR(hit.distance, 11.5f, 1e-3f);
}

TEST_F(PhysicsCast, CastsSeeCollidersMovedByScriptsAfterTheNextStep) {
    SceneObject* wall = Wall("Wall", 6, 0);
    Step();
    // The wall has already been through a step at its old place; the next step has to carry the
    // new position into the queries, giving 20 - 0.5 = 19.5.
    wall->transform().SetPosition({0, 1, 20});
    Step();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, Vector3::forward(), 100.f, hit));
    EXPECT_NEAR(hit.distance, 19.5f, 1e-3f);
    // Hiding, unlike moving, takes effect at once: no step comes before the cast.
    wall->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, Vector3::forward(), 100.f, hit));
}

TEST_F(PhysicsCast, OverlapSphereFindsTouchingCollidersOnTheMask) {
    Wall("Near", 2, 8);
    Wall("Far", 10, 8);
    Wall("Other", 2.5f, 9);
    // Near's closest face is 1.5 m away, just inside a radius of 1.6 and just outside the 1.4 used
    // below.
    std::vector<Collider*> found = Physics::OverlapSphere({0, 1, 0}, 1.6f, 1 << 8);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->gameObject()->name, "Near");
    EXPECT_TRUE(Physics::OverlapSphere({0, 1, 0}, 1.4f).empty());
}

} // namespace
} // namespace tf::test
