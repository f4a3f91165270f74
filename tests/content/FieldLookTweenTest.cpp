// A field look that is shown grows in over a short time instead of popping up, a falling look stops drawing
// once it is down, and a knocked-down bush leaves its trace.
#include "content/FieldLookTween.h"

#include "common/EngineFixture.h"
#include "platform/render/MeshRenderer.h"

namespace tf::test {
namespace {

// Drives the tweens through the active flag alone: showing an object starts its scale change,
// frames carry it on, and hiding it resets it for the next time. Tests set the tween's fields
// while the object is still hidden, so that the values are in place when it starts. The last test
// covers traces, which appear when their bush is hidden, either directly or through its parent.
class FieldLookTweenTest : public EngineFixture {
protected:
    SceneObject* Look(const Vector3& scale) {
        SceneObject* o = engine->CreateObject("Look");
        // The scale is set before the tween is added, and the object is switched off first too, so
        // that nothing plays until the test shows it.
        o->transform().SetLocalScale(scale);
        o->AddComponent<MeshRenderer>();
        o->SetActive(false);
        tween = o->AddComponent<content::FieldLookTween>();
        return o;
    }
    content::FieldLookTween* tween = nullptr;
};

void ExpectScale(const SceneObject* o, const Vector3& s) {
    const Vector3 v = o->transform().localScale();
    EXPECT_NEAR(v.x, s.x, 1e-4f);
    EXPECT_NEAR(v.y, s.y, 1e-4f);
    EXPECT_NEAR(v.z, s.z, 1e-4f);
}

TEST_F(FieldLookTweenTest, AShownLookGrowsFromItsStartToItsOwnSizeAndStaysThere) {
    SceneObject* look = Look({2.f, 1.f, 2.f});
    tween->seconds = 0.5f;
    Step(3);
    ExpectScale(look, {2.f, 1.f, 2.f});
    look->SetActive(true);
    // The start is a share of the look's own size: 0.35 of the width, so 2 becomes 0.7, and 0.15
    // of the height, so 1 becomes 0.15. It applies at once, without a frame at full size.
    ExpectScale(look, {0.7f, 0.15f, 0.7f});
    EXPECT_TRUE(tween->playing());
    // Twelve frames land inside the growth, and twenty more pass its end.
    Step(12);
    const Vector3 mid = look->transform().localScale();
    EXPECT_GT(mid.x, 0.7f);
    EXPECT_LT(mid.x, 2.f);
    EXPECT_GT(mid.y, 0.15f);
    Step(20);
    ExpectScale(look, {2.f, 1.f, 2.f});
    EXPECT_FALSE(tween->playing());
    // Hidden half way and shown again, it starts over and still ends at its own size.
    look->SetActive(false);
    look->SetActive(true);
    Step(5);
    // Hidden while part grown. If the tween took the current scale for the look's own size, each
    // interruption would leave it smaller.
    look->SetActive(false);
    look->SetActive(true);
    ExpectScale(look, {0.7f, 0.15f, 0.7f});
    Step(30);
    ExpectScale(look, {2.f, 1.f, 2.f});
}

TEST_F(FieldLookTweenTest, AFallingLookGoesDownAndStopsDrawingUntilShownAgain) {
    SceneObject* look = Look(Vector3::one());
    tween->from = Vector3::one();
    tween->to = {1.f, 0.05f, 1.f};
    tween->seconds = 0.3f;
    tween->hideAtEnd = true;
    look->SetActive(true);
    EXPECT_TRUE(look->GetComponent<MeshRenderer>()->enabled());
    Step(20);
    ExpectScale(look, {1.f, 0.05f, 1.f});
    // Just the renderer goes off; the object stays active, so showing it again has to turn drawing
    // back on.
    EXPECT_FALSE(look->GetComponent<MeshRenderer>()->enabled());
    look->SetActive(false);
    look->SetActive(true);
    EXPECT_TRUE(look->GetComponent<MeshRenderer>()->enabled());
    ExpectScale(look, Vector3::one());
}

TEST_F(FieldLookTweenTest, AHiddenBushShowsItsTraceAndAClearedGroupShowsAllOfThem) {
    SceneObject* group = engine->CreateObject("Bushes");
    SceneObject* traces[2];
    for (int i = 0; i < 2; ++i) {
        traces[i] = engine->CreateObject("Planed");
        traces[i]->SetActive(false);
        SceneObject* bush = engine->CreateObject("Bush", group);
        bush->AddComponent<content::FieldLookTrace>()->trace = traces[i];
    }
    Step();
    group->transform().GetChild(0)->gameObject()->SetActive(false);
    EXPECT_TRUE(traces[0]->activeSelf());
    EXPECT_FALSE(traces[1]->activeSelf());
    // The second bush keeps its own active flag and is hidden through its parent. The traces lie
    // outside the group, so they do not vanish with it.
    group->SetActive(false);
    EXPECT_TRUE(traces[1]->activeSelf());
}

} // namespace
} // namespace tf::test
