// Rigid bodies: resting on ground, kinematic hold and release, force modes, determinism.
#include "PhysicsFixture.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/HeightfieldCollider.h"
#include "platform/physics/PhysicsWorld.h"

#include <functional>

namespace tf::test {
namespace {

using PhysicsBody = PhysicsFixture;

// Each ground is built in its own engine. The surface height sets both the drop point, 3 m above
// it, and the expected rest height, so a new case has to give the true top of its collider.
struct GroundCase {
    const char* name;
    std::function<void(Engine&)> build;
    float surface; // height of the ground's top
};

// The unit box starts with its underside 2.5 m above the ground, so it lands after about 0.7 s and
// has over two seconds to settle. At rest its centre lies half a metre above the surface: 2.0 on
// the plane raised to 1.5, 1.25 on the heightfield. The angle check catches a box that came to
// rest tilted.
TEST_F(PhysicsBody, DroppedBoxComesToRestOnEachKindOfGround) {
    const std::vector<GroundCase> cases = {
        {"plane", [](Engine& e) { e.CreateObject("Ground")->AddComponent<PlaneCollider>(); }, 0.f},
        {"raised plane",
         [](Engine& e) {
             SceneObject* g = e.CreateObject("Ground");
             g->transform().SetPosition({0, 1.5f, 0});
             g->AddComponent<PlaneCollider>();
         },
         1.5f},
        {"box slab",
         [](Engine& e) {
             SceneObject* g = e.CreateObject("Ground");
             // The slab is 1 m thick, so a centre at -0.5 puts its top at 0.
             g->transform().SetPosition({0, -0.5f, 0});
             g->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
         },
         0.f},
        {"heightfield",
         [](Engine& e) {
             SceneObject* g = e.CreateObject("Ground");
             // The field has to lie under the drop point near the origin, hence the shift on x and
             // z. Its nine equal heights make it flat, at the object's own height plus 0.75.
             g->transform().SetPosition({-10, 0, -10});
             g->AddComponent<HeightfieldCollider>()->SetHeights(3, 3, 10.f, std::vector<float>(9, 0.75f));
         },
         0.75f},
    };
    for (const GroundCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The old engine is destroyed before the next one is constructed; the assignment alone
        // would build the new one while the old one still lived.
        engine.reset();
        engine = std::make_unique<Engine>();
        c.build(*engine);
        SceneObject* box = BoxBody("Box", {0.3f, c.surface + 3.f, -0.2f}, 2.f);
        StepSeconds(3.f);
        auto* rb = box->GetComponent<Rigidbody>();
        EXPECT_NEAR(box->transform().position().y, c.surface + 0.5f, 0.03f);
        EXPECT_LT(rb->velocity().magnitude(), 0.05f);
        EXPECT_LT(Quaternion::Angle(box->transform().rotation(), Quaternion::identity()), 1.f);
    }
}

TEST_F(PhysicsBody, SphereAndCapsuleRestOnTheirLowestPoint) {
    Ground();
    SceneObject* ball = engine->CreateObject("Ball");
    ball->transform().SetPosition({0, 2, 0});
    {
        auto batch = engine->BatchActivation();
        ball->AddComponent<SphereCollider>()->SetRadius(0.25f);
        ball->AddComponent<Rigidbody>();
    }
    SceneObject* pill = engine->CreateObject("Pill");
    pill->transform().SetPosition({3, 2, 0});
    {
        auto batch = engine->BatchActivation();
        auto* capsule = pill->AddComponent<CapsuleCollider>();
        capsule->SetCenter({0, 1, 0});
        // Without the frozen rotation the capsule could tip over, and the height of its origin
        // would no longer tell where its lowest point is.
        pill->AddComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::FreezeRotation);
    }
    StepSeconds(3.f);
    EXPECT_NEAR(ball->transform().position().y, 0.25f, 0.02f);
    // The capsule's centre sits 1 m above the object's origin: the feet end on the ground.
    EXPECT_NEAR(pill->transform().position().y, 0.f, 0.02f);
}

TEST_F(PhysicsBody, KinematicBodyIgnoresForcesAndKeepsItsPoseUntilReleased) {
    Ground();
    SceneObject* box = BoxBody("Box", {0, 4, 0}, 1.f, true);
    auto* rb = box->GetComponent<Rigidbody>();
    // Pushes are given afresh before each of the 50 steps, so a force that leaked through even
    // once would show in the exact comparisons below.
    for (int i = 0; i < 50; ++i) {
        rb->AddForce({100, 0, 0});
        rb->AddForce({0, 0, 5}, ForceMode::VelocityChange);
        rb->AddTorque({0, 10, 0}, ForceMode::VelocityChange);
        Step();
    }
    EXPECT_EQ(box->transform().position(), Vector3(0, 4, 0));
    EXPECT_EQ(box->transform().rotation(), Quaternion::identity());
    EXPECT_EQ(rb->velocity(), Vector3::zero());

    // The pushes given while it was held must not have been saved up: the body starts from zero
    // velocity, falls straight down and stays within 0.0001 of x = 0.
    rb->SetKinematic(false);
    EXPECT_EQ(rb->velocity(), Vector3::zero());
    StepSeconds(0.5f);
    EXPECT_LT(box->transform().position().y, 4.f - 0.9f); // about g t^2 / 2 = 1.2 m
    EXPECT_NEAR(box->transform().position().x, 0.f, 1e-4f);

    // Becoming kinematic again stops it where it is.
    rb->SetKinematic(true);
    EXPECT_EQ(rb->velocity(), Vector3::zero());
    Vector3 held = box->transform().position();
    Step(10);
    EXPECT_EQ(box->transform().position(), held);
}

TEST_F(PhysicsBody, KinematicBodyFollowsItsTransformAndPushesDynamicBodies) {
    Ground();
    SceneObject* pusher = BoxBody("Pusher", {-2, 0.5f, 0}, 1.f, true);
    SceneObject* crate = BoxBody("Crate", {0, 0.5f, 0}, 1.f);
    Step(5);
    // The pusher covers 100 x 0.02 = 2 m and ends at x = 0. Its front face starts 1 m from the
    // crate, meets it about halfway and ends at x = 0.5, which puts the crate's centre near 1.0;
    // the limit of 0.8 leaves room for some penetration.
    for (int i = 0; i < 100; ++i) {
        pusher->transform().Translate({0.02f, 0, 0}, Space::World);
        Step();
    }
    EXPECT_NEAR(pusher->transform().position().x, 0.f, 1e-4f);
    EXPECT_GT(crate->transform().position().x, 0.8f);
}

struct ForceCase {
    ForceMode mode;
    float mass;
    float expectedDv; // for a push of 10 on x in one 0.02 s step
};

// For a push of 10 on a mass of 2, Force gives 10 x 0.02 / 2 = 0.1, Acceleration 0.2 and Impulse
// 5. Each push is requested once and followed through two steps: the first must apply it and the
// second must find nothing left to apply.
TEST_F(PhysicsBody, ForceModesChangeVelocityByTheirRule) {
    const std::vector<ForceCase> cases = {
        {ForceMode::Force, 2.f, 10.f * 0.02f / 2.f},
        {ForceMode::Acceleration, 2.f, 10.f * 0.02f},
        {ForceMode::Impulse, 2.f, 10.f / 2.f},
        // A velocity change gives the same velocity whatever the mass.
        {ForceMode::VelocityChange, 0.5f, 10.f},
        {ForceMode::VelocityChange, 2.f, 10.f},
        {ForceMode::VelocityChange, 500.f, 10.f},
    };
    for (const ForceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << " mass " << c.mass);
        engine.reset();
        engine = std::make_unique<Engine>();
        SceneObject* box = BoxBody("Box", {0, 10, 0}, c.mass);
        auto* rb = box->GetComponent<Rigidbody>();
        rb->SetUseGravity(false);
        rb->AddForce({10, 0, 0}, c.mode);
        EXPECT_EQ(rb->velocity(), Vector3::zero()); // applied in the next step, not at once
        Step();
        EXPECT_NEAR(rb->velocity().x, c.expectedDv, 1e-4f);
        Step();
        EXPECT_NEAR(rb->velocity().x, c.expectedDv, 1e-4f); // and only once
    }
}

TEST_F(PhysicsBody, ForceAtAnOffsetPointAlsoTurnsTheBody) {
    SceneObject* box = BoxBody("Box", {0, 10, 0});
    auto* rb = box->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    // Drag would take a little off the spin within the step, and the check allows only 0.0001.
    rb->SetAngularDrag(0.f);
    // A push along +z above the centre tips the top forward: rotation about +x.
    rb->AddForceAtPosition({0, 0, 1}, {0, 10.5f, 0}, ForceMode::VelocityChange);
    Step();
    EXPECT_NEAR(rb->velocity().z, 1.f, 1e-4f);
    // The push acts 0.5 m above the centre, and (0, 0.5, 0) x (0, 0, 1) = (0.5, 0, 0). In this
    // mode the turn rate changes by that product itself; dividing by the inertia of a solid unit
    // cube of mass 1, which is 1/6, would give 3 instead.
    EXPECT_NEAR(rb->angularVelocity().x, 0.5f, 1e-4f);
    EXPECT_NEAR(rb->angularVelocity().y, 0.f, 1e-5f);
}

TEST_F(PhysicsBody, CentreOfMassSetByAScriptStays) {
    SceneObject* box = BoxBody("Box", {0, 10, 0});
    auto* rb = box->GetComponent<Rigidbody>();
    Step();
    EXPECT_EQ(rb->centerOfMass(), Vector3::zero());
    rb->SetCenterOfMass({0, -0.4f, 0});
    // A second equal box 2 m higher would draw a computed centre of mass up to about y = 1, so the
    // value set by hand survives only if adding a collider doesn't recompute it.
    auto* extra = box->AddComponent<BoxCollider>();
    extra->SetCenter({0, 2, 0});
    Step();
    EXPECT_EQ(rb->centerOfMass(), Vector3(0, -0.4f, 0));
    EXPECT_NEAR(rb->worldCenterOfMass().y, box->transform().position().y - 0.4f, 1e-4f);
}

TEST_F(PhysicsBody, ScriptMovingADynamicBodyTeleportsIt) {
    Ground();
    SceneObject* box = BoxBody("Box", {0, 0.5f, 0});
    Step(20);
    // The body has its own simulated pose by now. A position written by a script has to win over
    // it, or the step would put the box back at x = 0.
    box->transform().SetPosition({5, 3, 0});
    Step();
    EXPECT_NEAR(box->transform().position().x, 5.f, 1e-3f);
    // One step of free fall costs only about 4 mm, so the box must still be close to the 3 m it
    // was moved to.
    EXPECT_GT(box->transform().position().y, 2.9f);
    StepSeconds(2.f);
    EXPECT_NEAR(box->transform().position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsBody, SameStepsGiveTheSameResult) {
    // Every run starts from a new engine and returns plain numbers, since the objects of the first
    // run are gone once the second one begins.
    auto run = [&] {
        engine.reset();
        engine = std::make_unique<Engine>();
        Ground();
        std::vector<SceneObject*> boxes;
        // The boxes start 0.1 m apart vertically and are shifted sideways in a pattern of three
        // and two, so they fall onto each other off centre and make many contacts whose order
        // matters.
        for (int i = 0; i < 12; ++i)
            boxes.push_back(BoxBody("Box" + std::to_string(i), {0.3f * (i % 3), 1.f + 1.1f * i, 0.2f * (i % 2)}));
        boxes.front()->GetComponent<Rigidbody>()->AddTorque({3, 1, 0}, ForceMode::VelocityChange);
        StepSeconds(4.f);
        std::vector<float> poses;
        for (SceneObject* b : boxes) {
            Vector3 p = b->transform().position();
            Quaternion q = b->transform().rotation();
            // Seven numbers per box, position and then rotation, make 84 for the twelve.
            poses.insert(poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        return poses;
    };
    std::vector<float> first = run();
    std::vector<float> second = run();
    // The floats are compared exactly. A tolerance would hide small differences, such as those
    // from solving contacts in another order.
    EXPECT_EQ(first, second);
}

} // namespace
} // namespace tf::test
