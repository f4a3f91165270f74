/*
 * Builds small objects from a handful of test classes and asks for their components by exact
 * class, base class and the side interface Part, on one object, up and down a tree, and across the
 * whole engine. Results are compared as pointers and in order, so a wrong cast or a changed
 * visiting order shows up. Lookups are repeated and mixed between classes because earlier answers
 * are remembered. Destroy completes at the end of a frame, so a Step() stands between a removal
 * and the checks that expect it.
 */
#include "common/EngineFixture.h"
#include "platform/engine/Component.h"
#include "platform/engine/Script.h"

namespace tf {
namespace {

// A small class tree: a part interface beside the component base, two kinds of wheel, and an unrelated light.
struct Part {
    virtual ~Part() = default;
    virtual int partNumber() const = 0;
};
struct Wheel : Behaviour {};
// Part is a second base, so its subobject lies at a different address from the Wheel one. A lookup
// for Part has to adjust the pointer, which the partNumber() calls below would expose.
struct FrontWheel : Wheel, Part {
    int partNumber() const override { return 7; }
};
struct RearWheel final : Wheel {};
struct Lamp : Component, Part {
    int partNumber() const override { return 3; }
};
struct Horn : Script {};

class ComponentLookup : public test::EngineFixture {};

TEST_F(ComponentLookup, FindsAClassAndEveryClassDerivedFromIt) {
    SceneObject* car = engine->CreateObject("car");
    auto* lamp = car->AddComponent<Lamp>();
    auto* rear = car->AddComponent<RearWheel>();
    auto* front = car->AddComponent<FrontWheel>();
    auto* horn = car->AddComponent<Horn>();

    // Each question is asked twice: the second answer comes from what the first one learnt.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        // Components are searched in the order they were added: lamp, rear, front, horn. The first
        // Wheel is therefore rear, although front is one too.
        EXPECT_EQ(car->GetComponent<Wheel>(), rear);
        EXPECT_EQ(car->GetComponent<FrontWheel>(), front);
        EXPECT_EQ(car->GetComponent<RearWheel>(), rear);
        EXPECT_EQ(car->GetComponents<Wheel>(), (std::vector<Wheel*>{rear, front}));
        EXPECT_EQ(car->GetComponents<Part>(), (std::vector<Part*>{lamp, front}));
        EXPECT_EQ(car->GetComponent<Part>()->partNumber(), 3);
        EXPECT_EQ(car->GetComponents<Part>()[1]->partNumber(), 7);
        EXPECT_EQ(car->GetComponent<Behaviour>(), rear);
        EXPECT_EQ(car->GetComponent<Script>(), horn);
        EXPECT_EQ(car->GetComponent<Component>(), lamp);
        // Four components were added and four are counted, so the object's transform is not among
        // them.
        EXPECT_EQ(car->GetComponents<Component>().size(), 4u);
        const SceneObject& seen = *car;
        EXPECT_EQ(seen.GetComponent<const FrontWheel>(), front);
    }
}

TEST_F(ComponentLookup, AnswersForOneClassDoNotLeakToAnother) {
    // "not a FrontWheel" learnt for RearWheel must not stop a later FrontWheel from being found, on any object.
    SceneObject* a = engine->CreateObject("a");
    a->AddComponent<RearWheel>();
    EXPECT_EQ(a->GetComponent<FrontWheel>(), nullptr);
    EXPECT_EQ(a->GetComponent<Part>(), nullptr);
    SceneObject* b = engine->CreateObject("b");
    auto* front = b->AddComponent<FrontWheel>();
    EXPECT_EQ(b->GetComponent<FrontWheel>(), front);
    EXPECT_EQ(b->GetComponent<Part>(), front);
    // The search spans both objects: a's RearWheel and b's FrontWheel.
    EXPECT_EQ(engine->FindObjectsOfType<Wheel>().size(), 2u);
}

TEST_F(ComponentLookup, SeveralOfATypeAcrossATreeAndRemoval) {
    SceneObject* tractor = engine->CreateObject("tractor");
    SceneObject* axle = tractor->CreateChild("axle");
    auto* w1 = axle->AddComponent<RearWheel>();
    auto* w2 = axle->AddComponent<RearWheel>();
    auto* w3 = tractor->CreateChild("front axle")->AddComponent<FrontWheel>();
    EXPECT_EQ(tractor->GetComponentsInChildren<Wheel>(), (std::vector<Wheel*>{w1, w2, w3}));
    EXPECT_EQ(tractor->GetComponentInChildren<Wheel>(), w1);
    // The search goes upwards from axle to tractor. The FrontWheel sits on a sibling, which that
    // path does not visit.
    EXPECT_EQ(axle->GetComponentInParent<FrontWheel>(), nullptr);

    engine->Destroy(w1);
    Step();
    EXPECT_EQ(axle->GetComponent<Wheel>(), w2);
    EXPECT_EQ(tractor->GetComponentsInChildren<Wheel>(), (std::vector<Wheel*>{w2, w3}));
    // Disabling w2 hides it from the default search, while passing true brings it back.
    w2->SetEnabled(false);
    EXPECT_EQ(engine->FindObjectsOfType<Wheel>(), (std::vector<Wheel*>{w3}));
    EXPECT_EQ(engine->FindObjectsOfType<Wheel>(true), (std::vector<Wheel*>{w2, w3}));
    engine->Destroy(axle);
    Step();
    EXPECT_EQ(tractor->GetComponentsInChildren<Wheel>(), (std::vector<Wheel*>{w3}));
}

// Zero is not a class's number, and a component carries the same number that Of gives for its
// class.
TEST_F(ComponentLookup, ClassNumbersAreDistinctAndStable) {
    EXPECT_NE(ComponentType::Of<RearWheel>(), ComponentType::Of<FrontWheel>());
    EXPECT_NE(ComponentType::Of<RearWheel>(), 0u);
    EXPECT_EQ(ComponentType::Of<Lamp>(), ComponentType::Of<Lamp>());
    auto* lamp = engine->CreateObject("lamp")->AddComponent<Lamp>();
    EXPECT_EQ(lamp->typeId(), ComponentType::Of<Lamp>());
}

} // namespace
} // namespace tf
