/*
 * Checks two ways of reaching objects: searches by name and tag, which respect whether an object
 * is active in its tree, and the transform hierarchy. The transform tests place a parent with
 * round numbers and a quarter turn about y, so expected child poses can be worked out by hand, and
 * compare them with Near and SameRotation, because rotated results are not exact floats.
 */
#include "common/EngineFixture.h"
#include "platform/math/MathExpect.h"

namespace tf {
namespace {

class EngineFind : public test::EngineFixture {};

TEST_F(EngineFind, FindAndFindWithTagSkipInactiveObjects) {
    SceneObject* shown = engine->CreateObject("coin");
    shown->tag = "Coin";
    SceneObject* parent = engine->CreateObject("hidden parent");
    // The gem is never switched off itself. It disappears from searches only because its parent is
    // inactive, and returns when the parent does.
    SceneObject* underHidden = parent->CreateChild("gem");
    underHidden->tag = "Gem";
    SceneObject* hiddenCoin = engine->CreateObject("hidden coin");
    hiddenCoin->tag = "Coin";
    hiddenCoin->SetActive(false);
    parent->SetActive(false);

    EXPECT_EQ(engine->Find("coin"), shown);
    EXPECT_EQ(engine->Find("gem"), nullptr);
    EXPECT_EQ(engine->Find("hidden coin"), nullptr);
    EXPECT_EQ(engine->Find("Coin"), nullptr); // names and tags are separate
    EXPECT_EQ(engine->FindWithTag("Gem"), nullptr);
    EXPECT_EQ(engine->FindGameObjectsWithTag("Coin"), (std::vector<SceneObject*>{shown}));
    // Passing true includes inactive objects, and the results come in order of creation.
    EXPECT_EQ(engine->FindGameObjectsWithTag("Coin", true), (std::vector<SceneObject*>{shown, hiddenCoin}));
    EXPECT_EQ(engine->FindWithTag("coin"), nullptr); // tags compare exactly

    parent->SetActive(true);
    EXPECT_EQ(engine->Find("gem"), underHidden);
    EXPECT_EQ(engine->FindWithTag("Gem"), underHidden);
}

class EngineTransform : public test::EngineFixture {};

TEST_F(EngineTransform, ChildPoseFollowsTheParent) {
    SceneObject* parent = engine->CreateObject("parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    parent->transform().SetLocalScale({2, 2, 2});
    Transform& child = parent->CreateChild("child")->transform();
    child.SetLocalPosition({0, 0, 1});

    // Scale, then rotate, then move: (0, 0, 1) doubles to (0, 0, 2), the 90 degree turn takes it
    // to (2, 0, 0), and adding the parent's position gives (12, 0, 0).
    EXPECT_TRUE(Near(child.position(), {12, 0, 0}));
    EXPECT_TRUE(SameRotation(child.rotation(), Quaternion::Euler(0, 90, 0)));
    EXPECT_TRUE(Near(child.forward(), {1, 0, 0}));
    child.SetPosition({10, 4, 0});
    // The same steps backwards: (10, 4, 0) less the parent's position is (0, 4, 0), the turn about
    // y leaves it alone, and halving gives (0, 2, 0).
    EXPECT_TRUE(Near(child.localPosition(), {0, 2, 0}));
    EXPECT_TRUE(Near(parent->transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1}));
}

TEST_F(EngineTransform, SetParentKeepsTheWorldPoseUnlessAskedNotTo) {
    SceneObject* parent = engine->CreateObject("parent");
    parent->transform().SetPosition({0, 5, 0});
    parent->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    for (bool keepWorld : {true, false}) {
        SCOPED_TRACE(keepWorld ? "world pose stays" : "local pose stays");
        Transform& t = engine->CreateObject("moved")->transform();
        t.SetPosition({1, 2, 3});
        t.SetRotation(Quaternion::Euler(0, 30, 0));
        // Keeping the world pose means working out a new local one, here position (-3, -3, 1).
        // Otherwise the local numbers stay and the object jumps.
        t.SetParent(&parent->transform(), keepWorld);
        EXPECT_EQ(t.parent(), &parent->transform());
        if (keepWorld) {
            EXPECT_TRUE(Near(t.position(), {1, 2, 3}));
            EXPECT_TRUE(SameRotation(t.rotation(), Quaternion::Euler(0, 30, 0)));
        } else {
            EXPECT_TRUE(Near(t.localPosition(), {1, 2, 3}));
            // The turn takes local (1, 2, 3) to (3, 2, -1), and the parent's height of 5 raises it
            // to (3, 7, -1).
            EXPECT_TRUE(Near(t.position(), {3, 7, -1}));
        }
        // Detaching with true leaves the object where it now stands, so the two passes end in
        // different places.
        t.SetParent(nullptr, true);
        EXPECT_EQ(t.parent(), nullptr);
        EXPECT_TRUE(Near(t.position(), keepWorld ? Vector3{1, 2, 3} : Vector3{3, 7, -1}));
    }
}

TEST_F(EngineTransform, ChildrenAreOrderedAndOutOfRangeIndicesGiveNull) {
    SceneObject* parent = engine->CreateObject("parent");
    SceneObject* a = parent->CreateChild("a");
    SceneObject* b = parent->CreateChild("b");
    ASSERT_EQ(parent->transform().childCount(), 2);
    EXPECT_EQ(parent->transform().GetChild(0), &a->transform());
    EXPECT_EQ(parent->transform().GetChild(1), &b->transform());
    // One past the end and negative indices both give null, so callers can probe without checking
    // childCount() first.
    EXPECT_EQ(parent->transform().GetChild(2), nullptr);
    EXPECT_EQ(parent->transform().GetChild(-1), nullptr);
    EXPECT_EQ(parent->transform().Find("b"), &b->transform());
    EXPECT_EQ(b->transform().root(), &parent->transform());

    // Parenting a parent under its own child would make a cycle and is ignored.
    parent->transform().SetParent(&a->transform());
    EXPECT_EQ(parent->transform().parent(), nullptr);
}

} // namespace
} // namespace tf
