/*
 * Builds the farm machines, stations and trolley loads and checks their geometry, colours and
 * sizes. EveryMachine supplies the set that is tested for closed surfaces and compared pair by
 * pair, while the paint test builds each rear machine twice and compares the two colour lists. The
 * trolley tests work in two steps: first the load height and heap placement are checked as plain
 * functions, then the heap objects of a built trolley are measured against that same height
 * function. Only this last step needs a running engine.
 */
#include "content/MachineMeshes.h"
#include "common/EngineFixture.h"
#include "common/MeshChecks.h"
#include "content/MachinePrefabs.h"
#include "content/PrefabKit.h"
#include "content/StationMeshes.h"
#include "platform/art/Palette.h"
#include "platform/render/MeshFilter.h"

#include <algorithm>
#include <string>
#include <vector>

namespace tf::content {
namespace {

// One vertex with an equal colour is enough, so this shows that a colour is present, not how much
// of the model it covers.
bool Wears(const Mesh& mesh, const Color& c) {
    return std::find(mesh.colors().begin(), mesh.colors().end(), c) != mesh.colors().end();
}

struct Shown {
    const char* name;
    std::shared_ptr<Mesh> mesh;
    Color mark; // a colour the machine cannot be drawn without
};

// Where a builder takes a paint, the mark is the paint passed in; for the others it is a colour
// the builder must use by itself. Marks may repeat, as green does for the seeder and the corn
// head.
std::vector<Shown> EveryMachine() {
    return {
        {"planer", RearMachineMesh(RearMachine::Planner, MachinePalette::orange), MachinePalette::orange},
        {"plow", RearMachineMesh(RearMachine::Plow, MachinePalette::red), MachinePalette::red},
        {"seeder", RearMachineMesh(RearMachine::Seeder, MachinePalette::green), MachinePalette::green},
        {"water tank", RearMachineMesh(RearMachine::WaterTank, MachinePalette::blue), MachinePalette::blue},
        {"trolley", TrolleyMesh(), FarmPalette::wood},
        {"grain head", HeaderMesh(false, MachinePalette::yellow, true), MachinePalette::yellow},
        {"corn head", HeaderMesh(true, MachinePalette::green, true), MachinePalette::green},
        {"fuel station", FuelStationMesh(), MachinePalette::red},
        {"wash bay", WashBayMesh(), MachinePalette::blue},
        {"market stall", MarketStallMesh(FarmPalette::wheat), FarmPalette::wheat},
        {"silo", LoadingSiloMesh(), MachinePalette::dark},
    };
}

// Each model is a closed, consistently wound surface in its own colours, and no two share an outline.
TEST(MachineMeshes, EveryModelIsClosedPaintedAndDistinct) {
    const std::vector<Shown> all = EveryMachine();
    for (const Shown& s : all) {
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(s.mesh);
        EXPECT_GT(s.mesh->triangleCount(), 100u) << "more than a few boxes";
        EXPECT_EQ(test::OpenOrFlippedEdges(*s.mesh), 0);
        EXPECT_TRUE(Wears(*s.mesh, s.mark));
        ASSERT_EQ(s.mesh->colors().size(), s.mesh->vertices().size());
    }
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j) {
            // Only the box dimensions count, not position or shape. Differences of 0.03 and 0.04
            // on two axes give a length of 0.05, which is still too close to pass.
            const Vector3 a = all[i].mesh->bounds().size(), b = all[j].mesh->bounds().size();
            EXPECT_GT((a - b).magnitude(), 0.05f) << all[i].name << " and " << all[j].name << " share a size";
        }
}

// The pro paint replaces the standard paint and nothing else: steel and rubber stay.
TEST(MachineMeshes, PaintColoursOnlyThePaintedParts) {
    for (RearMachine m : {RearMachine::Planner, RearMachine::Plow, RearMachine::Seeder, RearMachine::WaterTank}) {
        const auto standard = RearMachineMesh(m, MachinePalette::orange);
        const auto pro = RearMachineMesh(m, MachinePalette::pro);
        // The loop below pairs vertices by index, so both paints must yield equally long colour
        // lists.
        ASSERT_EQ(standard->colors().size(), pro->colors().size());
        size_t repainted = 0;
        for (size_t i = 0; i < pro->colors().size(); ++i) {
            if (standard->colors()[i] == pro->colors()[i]) continue;
            ++repainted;
            EXPECT_NE(standard->colors()[i], MachinePalette::steel);
        }
        EXPECT_GT(repainted, 0u);
        EXPECT_LT(repainted, pro->colors().size()) << "some steel or rubber";
        // Orange left on the pro model would mean a part that ignores the paint argument.
        EXPECT_FALSE(Wears(*pro, MachinePalette::orange));
        EXPECT_TRUE(Wears(*pro, MachinePalette::tyre) || Wears(*pro, MachinePalette::steel));
    }
}

// The load rises with every heap, stays inside the trolley's sides and is nothing on an empty bed.
TEST(MachineMeshes, TrolleyLoadRisesHeapByHeapInsideTheBed) {
    EXPECT_EQ(TrolleyLoadTop(0), 0.f);
    EXPECT_EQ(TrolleyLoadTop(-3), 0.f);
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        // For n = 1 this compares with the empty bed's 0, so even the first heap must show.
        EXPECT_GT(TrolleyLoadTop(n), TrolleyLoadTop(n - 1));
        const TrolleyHeap heap = TrolleyHeapAt(n);
        // The foot is the heap's centre, so half the size is added to reach its outer edge: a foot
        // at 0.6 with a width of 1.0 reaches exactly 1.1.
        EXPECT_LE(std::abs(heap.foot.x) + heap.size.x * 0.5f, 1.1f + 1e-4f);
        EXPECT_LE(std::abs(heap.foot.z) + heap.size.z * 0.5f, 2.0f + 1e-4f);
    }
    // Counts beyond the eighth heap add no height.
    EXPECT_EQ(TrolleyLoadTop(12), TrolleyLoadTop(8));
    EXPECT_GT(TrolleyLoadTop(8), 1.f) << "a full trolley is heaped above its sides";
    EXPECT_LT(TrolleyLoadTop(4), 0.6f) << "half a load still lies low";
}

class MachineLoads : public test::EngineFixture {};

// The trolley's heap n (the one the loading shows as the load reaches n) tops out where the load says.
TEST_F(MachineLoads, EmptyTrolleyHeapsMatchTheLoadTheyShow) {
    PrefabKit kit(*engine);
    SceneObject* hitch = engine->CreateObject("Hitch");
    SceneObject* trolley = MakeEmptyTrolley(kit, hitch);
    Transform* zone = trolley->transform().Find("TrollyZone");
    ASSERT_TRUE(zone);
    for (const char* crop : {"WheatHeaps", "CornHeaps", "CottonHeaps"}) {
        Transform* group = zone->Find(crop);
        ASSERT_TRUE(group) << crop;
        // Starts again for each crop, so every crop's heaps must reach the load heights by
        // themselves.
        float top = 0.f;
        for (int n = 1; n <= 8; ++n) {
            Transform* heap = group->Find("Heap" + std::to_string(n));
            ASSERT_TRUE(heap) << crop << n;
            // The heaps start hidden, since this trolley is empty.
            EXPECT_FALSE(heap->gameObject()->activeSelf());
            const auto* filter = heap->gameObject()->GetComponent<MeshFilter>();
            ASSERT_TRUE(filter && filter->mesh);
            // Keeps the highest top so far. A heap lower than an earlier one would leave it
            // unchanged while TrolleyLoadTop has risen.
            top = std::max(top, heap->localPosition().y + filter->mesh->bounds().max().y);
            EXPECT_NEAR(top, TrolleyLoadTop(n), 1e-4f) << crop << n;
        }
    }
}

} // namespace
} // namespace tf::content
