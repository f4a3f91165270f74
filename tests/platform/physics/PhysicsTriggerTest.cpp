// Trigger messages: enter, stay each step, exit, and what hiding, showing and destroying do to them.
#include "PhysicsFixture.h"
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <functional>

namespace tf::test {
namespace {

// A scene under test: build it, then drive it step by step; every message lands in the log with its step.
class TriggerScene : public PhysicsFixture {
public:
    using PhysicsFixture::BoxBody;
    using PhysicsFixture::engine;
    using PhysicsFixture::log;
    using PhysicsFixture::Record;

    // A kinematic ball moved by its Transform, with a recorder.
    SceneObject* Ball(const std::string& name, const Vector3& position) {
        SceneObject* o = engine->CreateObject(name);
        o->transform().SetPosition(position);
        // The batch lives until the function returns, so collider, body and recorder are all added
        // within it.
        auto batch = engine->BatchActivation();
        o->AddComponent<SphereCollider>()->SetRadius(0.5f);
        o->AddComponent<Rigidbody>()->SetKinematic(true);
        Record(o);
        return o;
    }
    SceneObject* RecordedZone(const std::string& name, const Vector3& position) {
        SceneObject* z = Zone(name, position);
        Record(z);
        return z;
    }
    // Counts from 1 and puts the step number before the lines this step added, so "Ball enter
    // Zone" in the second step becomes "2: Ball enter Zone". A message sent between steps, for
    // instance straight from SetActive, would keep no number and fail the comparison.
    void StepOnce() {
        ++step_;
        size_t before = log.size();
        Step();
        for (size_t i = before; i < log.size(); ++i) log[i] = std::to_string(step_) + ": " + log[i];
    }
    // GoogleTest leaves TestBody pure virtual. An empty one lets a scene be created as a local
    // object inside another test. The framework doesn't call SetUp on such an object, so the
    // engine has to exist from construction.
    void TestBody() override {}

private:
    int step_ = 0;
};

// The expected list is the whole log in order: a message too many, one too few or two swapped all
// fail the case.
struct TriggerCase {
    const char* name;
    std::function<void(TriggerScene&)> run;
    std::vector<std::string> expected;
};

// Hides its own object on its first trigger enter (a coin that is picked up).
class HideOnEnter : public Script {
protected:
    // The object goes inactive while the step is still handing out messages, which is what the
    // last case is about.
    void OnTriggerEnter(Collider&) override { gameObject()->SetActive(false); }
};

// The usual zone is a 2 m cube around the origin, reaching from -1 to 1, and the ball has radius
// 0.5. Within each pair of messages, the object that was built first hears first. Steps that have
// no line in the expected list must have been silent.
const std::vector<TriggerCase> kCases = {
    {"enter, stay each step, exit",
     [](TriggerScene& s) {
         s.RecordedZone("Zone", {0, 0, 0});
         SceneObject* ball = s.Ball("Ball", {-5, 0, 0});
         s.StepOnce();
         // The jump from outside to the centre gives the enter in step 2. Two steps at rest give
         // the stays, leaving gives one exit in step 5, and step 6 stays silent.
         ball->transform().SetPosition({0, 0, 0});
         s.StepOnce();
         s.StepOnce();
         s.StepOnce();
         ball->transform().SetPosition({5, 0, 0});
         s.StepOnce();
         s.StepOnce();
     },
     {"2: Zone enter Ball", "2: Ball enter Zone", "3: Zone stay Ball", "3: Ball stay Zone", "4: Zone stay Ball",
      "4: Ball stay Zone", "5: Zone exit Ball", "5: Ball exit Zone"}},
    {"a zone hidden with a body inside sends no exit",
     [](TriggerScene& s) {
         SceneObject* zone = s.RecordedZone("Zone", {0, 0, 0});
         s.Ball("Ball", {0, 0.5f, 0});
         s.StepOnce();
         // Hiding ends the contact without a word to either side, and the two steps after it must
         // not send a late exit.
         zone->SetActive(false);
         s.StepOnce();
         s.StepOnce();
     },
     {"1: Zone enter Ball", "1: Ball enter Zone"}},
    {"a zone shown again with the body still inside sends enter again",
     [](TriggerScene& s) {
         SceneObject* zone = s.RecordedZone("Zone", {0, 0, 0});
         s.Ball("Ball", {0, 0.5f, 0});
         s.StepOnce();
         zone->SetActive(false);
         s.StepOnce();
         // The earlier contact was forgotten when the zone was hidden, so the ball inside counts
         // as new: enter in step 3, not stay.
         zone->SetActive(true);
         s.StepOnce();
     },
     {"1: Zone enter Ball", "1: Ball enter Zone", "3: Zone enter Ball", "3: Ball enter Zone"}},
    {"a disabled zone collider behaves as a hidden one",
     [](TriggerScene& s) {
         SceneObject* zone = s.RecordedZone("Zone", {0, 0, 0});
         s.Ball("Ball", {0, 0, 0});
         s.StepOnce();
         // Only the collider is switched off here; the object and its recorder stay active, so the
         // silence can't come from an inactive listener.
         zone->GetComponent<BoxCollider>()->SetEnabled(false);
         s.StepOnce();
         zone->GetComponent<BoxCollider>()->SetEnabled(true);
         s.StepOnce();
     },
     {"1: Zone enter Ball", "1: Ball enter Zone", "3: Zone enter Ball", "3: Ball enter Zone"}},
    {"two bodies in one zone",
     [](TriggerScene& s) {
         s.RecordedZone("Zone", {0, 0, 0});
         // The balls touch each other at the origin, but neither is a trigger and both are
         // kinematic, so only the pairs with the zone speak.
         s.Ball("A", {-0.5f, 0, 0});
         s.Ball("B", {0.5f, 0, 0});
         s.StepOnce();
         s.StepOnce();
     },
     {"1: Zone enter A", "1: A enter Zone", "1: Zone enter B", "1: B enter Zone", "2: Zone stay A", "2: A stay Zone",
      "2: Zone stay B", "2: B stay Zone"}},
    {"a trigger on a child collider reaches the rigid body's script",
     [](TriggerScene& s) {
         SceneObject* crate = s.engine->CreateObject("Crate");
         crate->AddComponent<BoxCollider>();
         s.Record(crate);
         SceneObject* cart = s.engine->CreateObject("Cart");
         cart->transform().SetPosition({0, 5, 0});
         SceneObject* sensor = cart->CreateChild("Sensor");
         // The sensor is 1 m below the cart: at y = 4 to begin with, and at 0, inside the crate,
         // once the cart is at 1. The crate is told of the Sensor, which owns the collider, while
         // the cart hears through its body. The sensor has no recorder of its own.
         sensor->transform().SetLocalPosition({0, -1, 0});
         {
             auto batch = s.engine->BatchActivation();
             cart->AddComponent<Rigidbody>()->SetKinematic(true);
             auto* sphere = sensor->AddComponent<SphereCollider>();
             sphere->SetTrigger(true);
             s.Record(cart);
         }
         s.StepOnce();
         cart->transform().SetPosition({0, 1, 0}); // the sensor reaches the crate, the cart stays clear of it
         s.StepOnce();
     },
     {"2: Crate enter Sensor", "2: Cart enter Crate"}},
    {"each collider pair is its own pair: two colliders of one body, two stays a step",
     [](TriggerScene& s) {
         s.RecordedZone("Zone", {0, 0, 0});
         SceneObject* ball = s.Ball("Ball", {0, 0, 0});
         // This small box lies inside the zone as well and belongs to the same body, so each
         // message comes twice under the same names, once per collider.
         ball->AddComponent<BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
         s.StepOnce();
         s.StepOnce();
     },
     {"1: Zone enter Ball", "1: Ball enter Zone", "1: Zone enter Ball", "1: Ball enter Zone", "2: Zone stay Ball",
      "2: Ball stay Zone", "2: Zone stay Ball", "2: Ball stay Zone"}},
    {"a body destroyed inside a zone sends nothing more",
     [](TriggerScene& s) {
         s.RecordedZone("Zone", {0, 0, 0});
         SceneObject* ball = s.Ball("Ball", {0, 0, 0});
         s.StepOnce();
         s.engine->Destroy(ball);
         s.StepOnce(); // the ball is still there during this frame's step
         s.StepOnce();
         s.StepOnce();
     },
     {"1: Zone enter Ball", "1: Ball enter Zone", "2: Zone stay Ball", "2: Ball stay Zone"}},
    {"a zone left after another one was removed still follows its moves",
     [](TriggerScene& s) {
         SceneObject* a = s.RecordedZone("A", {10, 0, 0});
         s.RecordedZone("B", {20, 0, 0});
         SceneObject* c = s.RecordedZone("C", {30, 0, 0});
         s.Ball("Ball", {0, 0, 0});
         s.StepOnce();
         // Removing A and then adding D changes the set of zones around C. If C were tracked by a
         // place in a list that shifts or is filled again, its move would be missed or given to
         // another zone.
         s.engine->Destroy(a);
         s.StepOnce();
         s.RecordedZone("D", {40, 0, 0});
         // C now reaches from -0.5 to 1.5 and takes in the ball at the origin: enter in step 3,
         // then exit in step 4 when it goes back.
         c->transform().SetPosition({0.5f, 0, 0});
         s.StepOnce();
         c->transform().SetPosition({30, 0, 0});
         s.StepOnce();
     },
     {"3: C enter Ball", "3: Ball enter C", "4: C exit Ball", "4: Ball exit C"}},
    {"a zone made solid and then a trigger again around a body",
     [](TriggerScene& s) {
         SceneObject* zone = s.RecordedZone("Zone", {0, 0, 0});
         s.Ball("Ball", {0, 0, 0});
         s.StepOnce();
         // Unlike hiding, turning the trigger off sends an exit in the next step. As a solid, the
         // zone is a static collider against a kinematic body, so step 3 brings no collision
         // message either.
         zone->GetComponent<BoxCollider>()->SetTrigger(false);
         s.StepOnce();
         s.StepOnce();
         zone->GetComponent<BoxCollider>()->SetTrigger(true);
         s.StepOnce();
     },
     {"1: Zone enter Ball", "1: Ball enter Zone", "2: Zone exit Ball", "2: Ball exit Zone", "4: Zone enter Ball",
      "4: Ball enter Zone"}},
    {"nothing moves while the zone shrinks away from a body and grows back",
     [](TriggerScene& s) {
         SceneObject* zone = s.RecordedZone("Zone", {0, 0, 0});
         // The ball reaches from 0.4 to 1.4 on x, so it overlaps the full zone, which ends at 1,
         // but not the shrunken one, which ends at 0.1. No Transform changes, so the new size
         // alone has to make the pair be tested again.
         s.Ball("Ball", {0.9f, 0, 0});
         s.StepOnce();
         s.StepOnce();
         zone->GetComponent<BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
         s.StepOnce();
         s.StepOnce();
         zone->GetComponent<BoxCollider>()->SetSize({2, 2, 2});
         s.StepOnce();
     },
     {"1: Zone enter Ball", "1: Ball enter Zone", "2: Zone stay Ball", "2: Ball stay Zone", "3: Zone exit Ball",
      "3: Ball exit Zone", "5: Zone enter Ball", "5: Ball enter Zone"}},
    {"two static colliders never message each other",
     [](TriggerScene& s) {
         s.RecordedZone("Zone", {0, 0, 0});
         SceneObject* rock = s.engine->CreateObject("Rock");
         // The rock overlaps the zone fully, but neither has a rigid body, and a trigger pair
         // needs one on at least one side.
         rock->AddComponent<BoxCollider>();
         s.Record(rock);
         s.StepOnce();
         s.StepOnce();
     },
     {}},
    {"a side hidden by an earlier message of the same step gets no more",
     [](TriggerScene& s) {
         SceneObject* coin = s.RecordedZone("Coin", {0, 0, 0});
         // Added after the recorder, which still writes its line before the coin is hidden. From
         // then on the ball's half of that pair and both messages of the second pair are dropped.
         coin->AddComponent<HideOnEnter>();
         SceneObject* ball = s.Ball("Ball", {0, 0, 0});
         ball->AddComponent<BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
         s.StepOnce();
     },
     {"1: Coin enter Ball"}},
};

class PhysicsTrigger : public testing::TestWithParam<TriggerCase> {};

TEST_P(PhysicsTrigger, MessageSequence) {
    TriggerScene scene;
    GetParam().run(scene);
    EXPECT_EQ(scene.log, GetParam().expected);
}

// GoogleTest accepts only letters, digits and underscores in these names, so every other character
// becomes an underscore. Two case names that differ only in punctuation would end up the same, and
// names have to be unique.
INSTANTIATE_TEST_SUITE_P(Physics, PhysicsTrigger, testing::ValuesIn(kCases), [](const auto& shown) {
    std::string name;
    // The cast matters because isalnum is undefined for negative values, which a plain char can
    // hold.
    for (const char* c = shown.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});

// Turned boxes against a zone: overlapping in the box's bounds alone is not touching, however turned.
TEST(PhysicsTriggerBoxes, EnterOnlyWhereTheTurnedBoxesMeet) {
    // The zone's half size is 1 and the box's 0.5, so unturned they meet below x = 1.5. Turned by
    // 45 degrees, the box reaches 0.707, moving the limit to 1.707: 1.6 meets, 1.8 doesn't. At
    // (1.5, 1.5) the bounds overlap, but the zone's edge is 0.707 from the box's centre along the
    // diagonal and the face turned to it is only 0.5 away, so they miss; at (1.2, 1.2) that
    // distance is 0.283.
    const struct {
        Vector3 at, euler;
        bool meets;
    } cases[] = {
        {{1.4f, 0.f, 0.f}, {}, true},
        {{1.6f, 0.f, 0.f}, {}, false},
        {{1.6f, 0.f, 0.f}, {0.f, 45.f, 0.f}, true},
        {{1.8f, 0.f, 0.f}, {0.f, 45.f, 0.f}, false},
        {{1.5f, 1.5f, 0.f}, {0.f, 0.f, 45.f}, false},
        {{1.2f, 1.2f, 0.f}, {0.f, 0.f, 45.f}, true},
        {{1.45f, 1.45f, 1.45f}, {35.f, 45.f, 0.f}, false},
        {{1.2f, 1.2f, 1.2f}, {35.f, 45.f, 0.f}, true},
        {{0.f, 0.f, 0.f}, {10.f, 20.f, 30.f}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y << "," << c.at.z << " turned " << c.euler.x << ","
                                        << c.euler.y << "," << c.euler.z);
        TriggerScene s;
        s.RecordedZone("Zone", {0, 0, 0});
        SceneObject* box = s.BoxBody("Box", c.at, 1.f, true);
        // The turn is set after the box was built, so the first step has to use the rotation as it
        // stands then.
        box->transform().SetEulerAngles(c.euler);
        s.StepOnce();
        const bool entered = std::find(s.log.begin(), s.log.end(), "1: Zone enter Box") != s.log.end();
        EXPECT_EQ(entered, c.meets);
    }
}

// A capsule (a standing person) against a zone: the round ends and the turned body count, not its bounds.
TEST(PhysicsTriggerBoxes, ACapsuleEntersOnlyWhereItMeetsTheZone) {
    // The capsule reaches 1 m along its axis and 0.5 m sideways. Upright it meets the zone below x
    // = 1.5 and below y = 2; laid along x by the 90 degree turn, it meets it up to x = 2. At (1.3,
    // 1.9, 1.3) the centre of the lower round end is (0.3, 0.4, 0.3) from the zone's corner, a
    // distance of 0.58, so it misses although the bounds overlap.
    const struct {
        Vector3 at, euler;
        bool meets;
    } cases[] = {
        {{0.f, 0.f, 0.f}, {}, true},
        {{1.4f, 0.f, 0.f}, {}, true},
        {{1.6f, 0.f, 0.f}, {}, false},
        {{0.f, 1.9f, 0.f}, {}, true},
        {{0.f, 2.1f, 0.f}, {}, false},
        {{1.3f, 1.9f, 1.3f}, {}, false},
        {{1.9f, 0.f, 0.f}, {0.f, 0.f, 90.f}, true},
        {{2.1f, 0.f, 0.f}, {0.f, 0.f, 90.f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y << "," << c.at.z << " turned " << c.euler.z);
        TriggerScene s;
        s.RecordedZone("Zone", {0, 0, 0});
        SceneObject* person = s.engine->CreateObject("Person");
        person->transform().SetPosition(c.at);
        person->transform().SetEulerAngles(c.euler);
        {
            auto batch = s.engine->BatchActivation();
            auto* capsule = person->AddComponent<CapsuleCollider>();
            capsule->SetRadius(0.5f);
            capsule->SetHeight(2.f);
            person->AddComponent<Rigidbody>()->SetKinematic(true);
        }
        s.StepOnce();
        // The ball-style log of the scene isn't compared in full here: only an enter in the very
        // first step counts as meeting.
        const bool entered = std::find(s.log.begin(), s.log.end(), "1: Zone enter Person") != s.log.end();
        EXPECT_EQ(entered, c.meets);
    }
}

} // namespace
} // namespace tf::test
