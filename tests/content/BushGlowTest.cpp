// The last bushes of a planing level glow towards the guide's yellow; before that they keep their green.
#include "content/BushGlow.h"

#include "common/EngineFixture.h"
#include "platform/render/Material.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tf::test {
namespace {

// Sum of the absolute red, green and blue differences, with alpha left out. From the green to the
// yellow used below it is 0.8 + 0.35 + 0.03 = 1.18.
float Distance(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

using BushGlowScene = EngineFixture;

TEST_F(BushGlowScene, TheBushesGlowOnlyOnceFewAreLeftAndPulse) {
    SceneObject* group = engine->CreateObject("Bushes");
    std::vector<SceneObject*> bushes;
    for (int i = 0; i < 8; ++i) {
        bushes.push_back(group->CreateChild("Bush"));
        bushes.back()->tag = "Bushes";
    }
    // Shares the bushes' parent but lacks their tag, so the expected count of 8 also shows that
    // untagged children are not counted.
    group->CreateChild("Stone");
    const Color green{0.2f, 0.5f, 0.15f, 1.f}, yellow{1.f, 0.85f, 0.12f, 1.f};
    auto material = std::make_shared<Material>(green);
    auto* glow = engine->CreateObject("Sweep")->AddComponent<content::BushGlow>();
    glow->group = group;
    glow->material = material;
    glow->base = green;
    glow->glow = yellow;
    glow->glowFrom = 3;
    Step(30);
    EXPECT_EQ(glow->remaining(), 8);
    EXPECT_LT(Distance(material->color(), green), 1e-6f) << "five too many for a glow";

    // Leaves 8 - 5 = 3 bushes, exactly glowFrom, so the glow has to include the threshold itself.
    for (int i = 0; i < 5; ++i) engine->Destroy(bushes[static_cast<size_t>(i)]);
    Step(2);
    EXPECT_EQ(glow->remaining(), 3);
    float nearest = 10.f, farthest = 0.f;
    // Samples one second, 50 frames of 0.02 s. A steady tint would pass the check inside the loop,
    // so the spread between nearest and farthest is what proves the pulse.
    for (int i = 0; i < 50; ++i) {
        Step();
        const float d = Distance(material->color(), green);
        nearest = std::min(nearest, d);
        farthest = std::max(farthest, d);
        EXPECT_LT(Distance(material->color(), yellow), Distance(green, yellow)) << "on the way to the glow";
    }
    EXPECT_GT(farthest - nearest, 0.2f) << "it pulses";
}

} // namespace
} // namespace tf::test
