// World poses kept between reads: every change of a transform, an ancestor or the parent shows in the next read
// of the subtree, and the world stamp tells readers when to look again.
#include "common/EngineFixture.h"
#include "platform/math/MathExpect.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"

#include <functional>

namespace tf {
namespace {

class TransformCache : public test::EngineFixture {
protected:
    // root -> middle -> leaf, posed away from the origin, and every world pose read once so it is kept.
    void SetUp() override {
        // Middle's 90 degree turn sends its local z along world x, so leaf's (0, 1, 3) becomes (3,
        // 1, 0) and its world position (5 + 3, 1, 2) = (8, 1, 2). The expected positions in the
        // tests below follow from this.
        root = &engine->CreateObject("root")->transform();
        middle = &root->gameObject()->CreateChild("middle")->transform();
        leaf = &middle->gameObject()->CreateChild("leaf")->transform();
        root->SetPosition({5, 0, 0});
        middle->SetLocalPosition({0, 0, 2});
        middle->SetLocalRotation(Quaternion::Euler(0, 90, 0));
        leaf->SetLocalPosition({0, 1, 3});
        // Without this read there would be no kept pose for a later change to make stale, and the
        // tests would prove little.
        ReadAll();
    }
    void ReadAll() {
        for (Transform* t : {root, middle, leaf}) {
            t->position();
            t->rotation();
            t->lossyScale();
        }
    }

    // The world pose worked out from the local poses alone.
    static Matrix4x4 Fresh(const Transform& t) {
        Matrix4x4 local = Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
        // Goes up to the root and multiplies with the parent on the left, so the local pose
        // applies first. It reads no world value, which keeps it independent of the poses being
        // tested.
        return t.parent() ? Fresh(*t.parent()) * local : local;
    }
    // Compares the kept matrix, the position and a transformed point with the fresh matrix, since
    // each getter could go stale separately. The first mismatch is returned. The tolerance of 1e-4
    // allows for rounding over a chain of products.
    static ::testing::AssertionResult MatchesLocals(const Transform& t) {
        const Matrix4x4 fresh = Fresh(t);
        const Matrix4x4 kept = t.localToWorldMatrix();
        for (int i = 0; i < 16; ++i)
            if (std::fabs(fresh.m[i] - kept.m[i]) > 1e-4f)
                return ::testing::AssertionFailure() << t.gameObject()->name << " kept a stale world matrix";
        if (auto near = Near(t.position(), fresh.MultiplyPoint3x4(Vector3::zero()), 1e-4f); !near) return near;
        return Near(t.TransformPoint({1, 2, 3}), fresh.MultiplyPoint3x4({1, 2, 3}), 1e-4f);
    }

    Transform* root = nullptr;
    Transform* middle = nullptr;
    Transform* leaf = nullptr;
};

TEST_F(TransformCache, EveryKindOfAncestorChangeReachesTheKeptPosesBelow) {
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"root moved",
         [this] {
             root->SetPosition({-3, 2, 7});
         }},
        {"root turned", [this] { root->SetRotation(Quaternion::Euler(10, 45, 0)); }},
        {"root scaled",
         [this] {
             root->SetLocalScale({2, 3, 0.5f});
         }},
        {"root translated",
         [this] {
             root->Translate({1, 0, 1});
         }},
        {"root rotated about a point",
         [this] {
             root->RotateAround({0, 0, 0}, Vector3::up(), 30);
         }},
        {"middle turned", [this] { middle->Rotate(Vector3::right(), 20); }},
        {"middle moved in world space",
         [this] {
             middle->SetPosition({1, 1, 1});
         }},
        {"middle looks at a point",
         [this] {
             middle->LookAt(Vector3{0, 10, 0});
         }},
    };
    // The changes pile up, so each one starts from the pose the last one left.
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        for (Transform* t : {root, middle, leaf}) EXPECT_TRUE(MatchesLocals(*t));
        // Reads every pose again, so that the next change also meets kept values.
        ReadAll();
    }
}

TEST_F(TransformCache, ScaleOfAncestorsMultipliesAndFollowsChanges) {
    root->SetLocalScale({2, 2, 2});
    middle->SetLocalScale({1, 3, 1});
    EXPECT_TRUE(Near(leaf->lossyScale(), {2, 6, 2}));
    // Root's scale doubles everything below it: middle sits at z = 4, leaf's reach of 3 along x
    // becomes 6, and its height of 1 becomes 1 * 3 * 2 = 6.
    EXPECT_TRUE(Near(leaf->position(), {5 + 2 * 3, 2 * 3, 4}));
    root->SetLocalScale({1, 1, 1});
    EXPECT_TRUE(Near(leaf->lossyScale(), {1, 3, 1}));
    EXPECT_TRUE(Near(leaf->position(), {5 + 3, 3, 2}));
}

TEST_F(TransformCache, ReparentedSubtreeFollowsItsNewParentOnly) {
    Transform* other = &engine->CreateObject("other")->transform();
    other->SetPosition({0, 10, 0});
    // Read once so that the new parent, too, has a kept pose before the subtree joins it.
    other->position();
    // With false the local pose stays as it is and the world pose moves: middle goes to (0, 10, 2)
    // and leaf to (3, 11, 2).
    middle->SetParent(other, false);
    EXPECT_TRUE(Near(leaf->position(), {3, 11, 2}));

    root->SetPosition({100, 0, 0});
    EXPECT_TRUE(Near(leaf->position(), {3, 11, 2})) << "the old parent still moves the subtree";
    other->SetPosition({0, 20, 0});
    EXPECT_TRUE(Near(middle->position(), {0, 20, 2}));
    EXPECT_TRUE(Near(leaf->position(), {3, 21, 2}));

    // With no parent the local pose is the world pose, so the 20 units of height from other drop
    // away.
    middle->SetParent(nullptr, false);
    EXPECT_TRUE(Near(leaf->position(), {3, 1, 2}));
    EXPECT_TRUE(MatchesLocals(*leaf));
}

TEST_F(TransformCache, WorldStampChangesOnlyWithTheWorldPose) {
    Transform* sibling = &root->gameObject()->CreateChild("sibling")->transform();
    const std::uint64_t before = leaf->worldStamp();
    EXPECT_EQ(leaf->worldStamp(), before) << "reading alone changed the stamp";
    sibling->SetLocalPosition({9, 9, 9});
    // A write counts as a change even when the values are equal; the stamp follows writes and does
    // not compare poses.
    leaf->SetLocalPosition(leaf->localPosition()); // same values, but written
    const std::uint64_t written = leaf->worldStamp();
    EXPECT_NE(written, before);
    root->Rotate(Vector3::up(), 10);
    // The second turn comes while leaf's pose is already out of date; the next read must still
    // give a new stamp.
    root->Rotate(Vector3::up(), 10); // twice before a read
    EXPECT_NE(leaf->worldStamp(), written);
    const std::uint64_t turned = leaf->worldStamp();
    sibling->SetLocalPosition({1, 1, 1});
    EXPECT_EQ(leaf->worldStamp(), turned) << "a sibling's move changed the stamp";
}

TEST_F(TransformCache, StaticColliderFollowsAMovedAncestorInTheSimulation) {
    auto* wall = leaf->gameObject()->AddComponent<BoxCollider>();
    wall->SetSize({4, 4, 1});
    root->SetPosition({0, 0, 0});
    // Undoes the turn from SetUp so that leaf's local z runs along the ray. Its centre is then at
    // z = 2 + 6 = 8, and the wall, 1 thick, has its near face at 7.5.
    middle->SetLocalRotation(Quaternion::identity());
    leaf->SetLocalPosition({0, 0, 6});
    engine->Frame(0.02f);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), 100.f, hit));
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);

    // Moves root alone, with no write to leaf or the collider. After the next frame the centre is
    // at 18 and the face at 17.5.
    root->SetPosition({0, 0, 10});
    engine->Frame(0.02f);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::forward(), 100.f, hit));
    EXPECT_NEAR(hit.distance, 17.5f, 1e-3f);
}

} // namespace
} // namespace tf
