// Collision enter: once per new contact, to both sides, naming the other object.
#include "PhysicsFixture.h"

namespace tf::test {
namespace {

// Keeps the last collision it was told about.
class CollisionProbe : public Script {
public:
    Collision last;
    int count = 0;

protected:
    void OnCollisionEnter(Collision& c) override {
        // Copied, so that the test can still read the collision after the stepping is over.
        last = c;
        ++count;
    }
};

using PhysicsCollision = PhysicsFixture;

// The box stays in contact for the rest of the three seconds, yet each side must count one enter.
// The normal points towards the side that is told: up for the box, down for the ground.
TEST_F(PhysicsCollision, LandingBoxAndGroundEachHearOnceAboutTheOther) {
    SceneObject* ground = Ground("Field");
    ground->tag = "Ground";
    ground->SetLayer(3);
    auto* groundProbe = ground->AddComponent<CollisionProbe>();
    SceneObject* box = BoxBody("Crate", {0, 2, 0}, 5.f);
    box->tag = "Cargo";
    auto* boxProbe = box->AddComponent<CollisionProbe>();
    StepSeconds(3.f);

    EXPECT_EQ(boxProbe->count, 1);
    EXPECT_EQ(groundProbe->count, 1);
    Collision c = boxProbe->last;
    ASSERT_NE(c.gameObject, nullptr);
    EXPECT_EQ(c.gameObject->name, "Field");
    EXPECT_EQ(c.gameObject->tag, "Ground");
    EXPECT_EQ(c.gameObject->layer(), 3);
    // The ground has a collider but no body, so there is none to report.
    EXPECT_EQ(c.rigidbody, nullptr);
    EXPECT_NEAR(c.normal.y, 1.f, 1e-3f);
    // It fell about 1.5 m: some 5.4 m/s downwards relative to the ground.
    EXPECT_NEAR(c.relativeVelocity.y, -5.4f, 0.3f);
    EXPECT_EQ(groundProbe->last.gameObject, box);
    EXPECT_EQ(groundProbe->last.rigidbody, box->GetComponent<Rigidbody>());
    EXPECT_NEAR(groundProbe->last.normal.y, -1.f, 1e-3f);
}

// The sphere sits on the child and the body on the parent, and both have a recorder. One landing
// gives two lines, the collider's own object first and then the body's. The ground has no recorder
// and so adds nothing.
TEST_F(PhysicsCollision, ContactWithAColliderOnAChildReachesTheBodyScript) {
    Ground();
    SceneObject* cart = engine->CreateObject("Cart");
    cart->transform().SetPosition({0, 2, 0});
    SceneObject* wheel = cart->CreateChild("Wheel");
    wheel->transform().SetLocalPosition({0, -0.5f, 0});
    {
        auto batch = engine->BatchActivation();
        cart->AddComponent<Rigidbody>();
        wheel->AddComponent<SphereCollider>();
        Record(cart);
        Record(wheel);
    }
    StepSeconds(2.f);
    EXPECT_EQ(log, (std::vector<std::string>{"Wheel hit Ground", "Cart hit Ground"}));
}

TEST_F(PhysicsCollision, KinematicAndStaticCollidersDoNotCollide) {
    SceneObject* rock = engine->CreateObject("Rock");
    rock->AddComponent<BoxCollider>();
    Record(rock);
    SceneObject* lift = BoxBody("Lift", {0, 3, 0}, 1.f, true);
    Record(lift);
    // The lift sinks 50 x 0.1 = 5 m, from 3 to -2, straight through the unit rock at the origin.
    // The two boxes overlap between y = 1 and y = -1, so a message would have had some twenty
    // steps to appear.
    for (int i = 0; i < 50; ++i) {
        lift->transform().Translate({0, -0.1f, 0});
        Step();
    }
    EXPECT_TRUE(log.empty());
    EXPECT_NEAR(lift->transform().position().y, -2.f, 1e-4f);
}

} // namespace
} // namespace tf::test
