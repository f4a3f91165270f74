/*
 * Flies the drone through small worlds built from floors and walls and checks path following and
 * collision avoidance. The path controller plans over the navigation mesh, or flies straight where
 * no full path exists, and raises an event when following stops. Avoidance adds a push to the
 * velocity that the controller asks for. A watcher keeps the place of the last stop, and a
 * recorder at priority 2 reads the velocity after both have had their say. Floors and walls must
 * be in place before a destination is set.
 */
#include "DroneFixture.h"

#include "drone/QuadcopterCollisionAvoidance.h"
#include "drone/QuadcopterPathController.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/NavWalkable.h"
#include "platform/physics/BoxCollider.h"

#include <string>

namespace tf::test {
namespace {

// Counts stops and keeps the drone's position at the last one.
class StopWatcher : public Script {
public:
    void Stopped() {
        ++stops;
        // The position is taken inside the event, because the drone may drift on before the test
        // gets to look.
        at = drone->transform().position();
    }
    SceneObject* drone = nullptr;
    int stops = 0;
    Vector3 at;
};

class QuadcopterPathTest : public DroneFixture {
protected:
    // Walkable ground, with a collider, centred at center.
    void Floor(const Vector3& center, float sizeX, float sizeZ) {
        // The counter gives each object its own name, so floors and walls can be told apart.
        SceneObject* o = engine->CreateObject("Floor" + std::to_string(++count_));
        o->SetLayer(content::kGroundLayer);
        o->transform().SetPosition(center);
        auto* w = o->AddComponent<NavWalkable>();
        w->size = {sizeX, 0.2f, sizeZ};
        o->AddComponent<BoxCollider>()->SetSize(w->size);
        // The slab is 0.2 thick, so lowering it by half of that puts its top face at center.y.
        o->transform().Translate({0.f, -0.1f, 0.f});
    }
    // A wall the mesh keeps clear of and bodies bump into.
    SceneObject* Wall(const Vector3& center, const Vector3& size) {
        SceneObject* o = engine->CreateObject("Wall" + std::to_string(++count_));
        o->transform().SetPosition(center);
        // The mesh and the physics get the same size; otherwise a path planned as free could still
        // run into the collider.
        o->AddComponent<NavObstacle>()->size = size;
        o->AddComponent<BoxCollider>()->SetSize(size);
        return o;
    }
    // Finds the drone's path controller and watches its stops.
    void Watch() {
        // Drone() has to come first, since the path controller is looked up on it.
        path = drone->GetComponent<QuadcopterPathController>();
        watcher = engine->CreateObject("Watcher")->AddComponent<StopWatcher>();
        watcher->drone = drone;
        path->AddOnStopFollowingPath(MemberAction<>(watcher, &StopWatcher::Stopped));
    }
    QuadcopterPathController* path = nullptr;
    StopWatcher* watcher = nullptr;

private:
    int count_ = 0;
};

TEST_F(QuadcopterPathTest, FliesAThreeCornerPathAndStopsAtTheRaisedLastCorner) {
    Floor({0.f, 0.f, 0.f}, 20.f, 20.f);
    // The wall closes the floor's left side at z from 1.8 to 2.2, so the way leads around its
    // right end. That gives the three corners: start, wall end and destination.
    Wall({-3.75f, 1.f, 2.f}, {12.5f, 2.f, 0.4f}); // x from -10 to 2.5
    QuadcopterController* c = Drone({0.f, 1.f, 0.f});
    Watch();
    Step(50); // settle into the hover

    const Vector3 destination{4.f, 0.4f, 4.f};
    NavMeshPath planned;
    // The plan starts from the same body position that the controller starts from, so its last
    // corner can be compared with the stop.
    ASSERT_TRUE(NavMesh::CalculatePath(c->Body()->position(), destination, NavMesh::AllAreas, planned));
    ASSERT_EQ(planned.corners.size(), 3u);
    path->SetWorldDestination(destination);
    // Setting a destination does not start the flight; SetFollowPath(true) does.
    EXPECT_FALSE(path->FollowPath());
    path->SetFollowPath(true);

    float minWallGap = 100.f;
    int steps = 0;
    // The limit of 1500 steps of 0.02 s ends the loop after 30 s if the drone never arrives.
    while (path->FollowPath() && steps++ < 1500) {
        Step();
        const Vector3 p = Position();
        // The gap is the distance to the wall's middle plane less half its thickness, counted just
        // while the drone is beside the wall. At z = 1.5 it is 0.5 - 0.2 = 0.3; inside the wall it
        // turns negative.
        if (p.x < 2.5f) minWallGap = std::min(minWallGap, std::fabs(p.z - 2.f) - 0.2f);
    }
    ASSERT_FALSE(path->FollowPath()) << "still following after 30 s";
    EXPECT_EQ(watcher->stops, 1);
    // Corners lie on the mesh, and the drone flies half a unit above them, so the stop is compared
    // with the raised corner and not with the destination that was set.
    const Vector3 last = planned.corners.back() + Vector3::up() * 0.5f;
    EXPECT_LE(Vector3::Distance(watcher->at, last), 0.1f + 1e-3f);
    EXPECT_GT(minWallGap, 0.2f) << "flew through the wall";
}

// The floors span z from -3 to 3 and from 9 to 15, so the mesh has no way across. The controller
// then heads for the destination itself, without the raise, and should not stop at the edge of the
// first floor.
TEST_F(QuadcopterPathTest, PartialPathIsFlownStraight) {
    Floor({0.f, 0.f, 0.f}, 6.f, 6.f);
    Floor({0.f, 0.f, 12.f}, 6.f, 6.f); // beyond a gap of 6 m
    QuadcopterController* c = Drone({0.f, 1.f, 0.f});
    Watch();
    Step(50);

    const Vector3 destination{0.f, 1.f, 12.f};
    NavMeshPath planned;
    NavMesh::CalculatePath(c->Body()->position(), destination, NavMesh::AllAreas, planned);
    ASSERT_EQ(planned.status, NavMeshPathStatus::PathPartial);
    path->SetWorldDestination(destination);
    path->SetFollowPath(true);
    float maxSideways = 0.f;
    int steps = 0;
    while (path->FollowPath() && steps++ < 1500) {
        Step();
        maxSideways = std::max(maxSideways, std::fabs(Position().x));
    }
    ASSERT_FALSE(path->FollowPath());
    EXPECT_LT(Vector3::Distance(watcher->at, destination), 0.1f + 1e-3f);
    EXPECT_LT(maxSideways, 0.05f);
}

// The speed asked for is the distance to the target, capped at maxSpeed: half a unit away gives
// 0.5, ten units give the cap. The offset (3, 4, 0) counts with its full length of 5, while the
// heading uses just its flat part, (1, 0, 0).
TEST_F(QuadcopterPathTest, StraightFlightAsksForAtMostMaxSpeed) {
    QuadcopterController* c = Drone({0.f, 1.f, 0.f});
    Watch();
    ContextRecorder* r = Recorder(*c, 2);
    struct Case {
        Vector3 offset;
        float speed;
    };
    const float top = path->maxSpeed;
    // Without this the 0.5 case would not lie below the cap and would prove nothing.
    ASSERT_GT(top, 0.5f);
    for (const Case& k : {Case{{0.f, 0.f, 10.f}, top}, Case{{0.f, 0.f, -0.5f}, 0.5f}, Case{{3.f, 4.f, 0.f}, top}}) {
        // The target is set from where the body is now, so the offset holds although earlier cases
        // have moved the drone.
        path->SetWorldDestination(c->Body()->position() + k.offset); // no mesh here: straight
        path->SetFollowPath(true);
        r->seen.clear();
        Step();
        ASSERT_EQ(r->seen.size(), 1u);
        EXPECT_NEAR(r->seen[0].DesiredWorldVelocity.magnitude(), k.speed, 0.02f);
        const Vector3 flat = Vector3(k.offset.x, 0.f, k.offset.z).normalized();
        EXPECT_EQ(r->seen[0].desiredDirection, flat);
    }
}

// Both ways of stopping raise the event with no path being flown, which makes two. Listeners
// therefore cannot take the event as proof that a flight has ended.
TEST_F(QuadcopterPathTest, StoppingRaisesTheEventEvenWhenIdle) {
    Drone();
    Watch();
    path->StopPathFollowing();
    path->SetFollowPath(false);
    EXPECT_EQ(watcher->stops, 2);
    // A newly built action with the same object and method matches the one that was added.
    path->RemoveOnStopFollowingPath(MemberAction<>(watcher, &StopWatcher::Stopped));
    path->StopPathFollowing();
    EXPECT_EQ(watcher->stops, 2);
}

class QuadcopterAvoidanceTest : public QuadcopterPathTest {
protected:
    QuadcopterCollisionAvoidance* Avoidance() { return drone->GetComponent<QuadcopterCollisionAvoidance>(); }
};

TEST_F(QuadcopterAvoidanceTest, AddsNothingAtRestEvenFacingAWall) {
    Ground();
    Wall({0.f, 1.f, 1.f}, {4.f, 2.f, 0.2f});
    QuadcopterController* c = Drone({0.f, 1.f, 0.f});
    Watch();
    // Avoidance is switched on for free flight so that the zero below comes from the lack of speed
    // and not from avoidance being off.
    Avoidance()->enableOnFreeFlight = true;
    c->Body()->SetVelocity(Vector3::zero());
    ContextRecorder* r = Recorder(*c, 2);
    Step();
    ASSERT_EQ(r->seen.size(), 1u);
    EXPECT_EQ(r->seen[0].DesiredWorldVelocity, Vector3::zero());
}

TEST_F(QuadcopterAvoidanceTest, PushesAwayFromAWallAheadOnlyWhileFollowingUnlessAskedForFreeFlight) {
    Ground();
    Wall({0.f, 1.f, 1.5f}, {4.f, 2.f, 0.2f});
    QuadcopterController* c = Drone({0.f, 1.f, 0.f});
    Watch();
    QuadcopterCollisionAvoidance* avoid = Avoidance();
    ContextRecorder* r = Recorder(*c, 2);

    // Drifting towards the wall without following a path: ignored.
    c->Body()->SetVelocity({0.f, 0.f, 1.f});
    Step();
    EXPECT_EQ(avoid->AvoidanceForce(), Vector3::zero());

    // Following towards the wall: pushed back along the wall's normal, never harder than maxAvoidForce.
    path->SetWorldDestination({0.f, 1.f, 5.f});
    path->SetFollowPath(true);
    // The speed is set again because the step before may have changed it, and the push depends on
    // moving towards the wall.
    c->Body()->SetVelocity({0.f, 0.f, 1.f});
    r->seen.clear();
    Step();
    const Vector3 push = avoid->AvoidanceForce();
    // The wall's near face looks towards negative z, so that is the way the push has to point.
    EXPECT_LT(push.z, -0.1f);
    EXPECT_LE(push.magnitude(), avoid->maxAvoidForce + 1e-5f);
    ASSERT_EQ(r->seen.size(), 1u);
    EXPECT_LT(r->seen[0].DesiredWorldVelocity.z, 1.f);

    // Not following but asked to avoid in free flight: pushed as well.
    path->StopPathFollowing();
    avoid->enableOnFreeFlight = true;
    c->Body()->SetVelocity({0.f, 0.f, 1.f});
    r->seen.clear();
    Step();
    ASSERT_EQ(r->seen.size(), 1u);
    // With no path being followed nothing asks for forward speed, so the negative z is the push
    // alone.
    EXPECT_LT(r->seen[0].DesiredWorldVelocity.z, -0.1f);
}

} // namespace
} // namespace tf::test
