/*
 * Builds tractors and a harvester from their prefab makers and checks the resulting meshes and
 * materials: the paint colour, the wheels, and the dirt and foam coats over the body. The tests
 * find parts by object name under "Body" or through the vehicle's own components, so renaming a
 * part in the prefabs breaks them. No scene is loaded; each test makes its vehicles with its own
 * PrefabKit.
 */
#include "common/EngineFixture.h"
#include "common/MeshChecks.h"
#include "content/PrefabKit.h"
#include "content/TractorPrefabs.h"
#include "content/VehicleMeshes.h"
#include "content/VehicleWheels.h"
#include "mission/TriggerObject.h"
#include "platform/art/Palette.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

#include <algorithm>

namespace tf::content {
namespace {

class VehicleLooks : public test::EngineFixture {
protected:
    // Returns clear when the body, paint, renderer or material is missing, so a broken prefab
    // fails the colour comparison instead of crashing the test.
    static Color PaintOf(SceneObject* vehicle) {
        Transform* body = vehicle->transform().Find("Body");
        Transform* paint = body ? body->Find("Paint") : nullptr;
        auto* renderer = paint ? paint->gameObject()->GetComponent<MeshRenderer>() : nullptr;
        return renderer && renderer->sharedMaterial() ? renderer->sharedMaterial()->color() : Color::clear();
    }
};

// The body panels take the paint the garage shows for each tractor; the trim keeps its own colours.
TEST_F(VehicleLooks, TractorBodiesWearTheGaragePaint) {
    PrefabKit kit(*engine);
    EXPECT_EQ(PaintOf(MakeTractor(kit, nullptr, "Tractor", false, nullptr)), TractorPaint(0));
    EXPECT_EQ(PaintOf(MakeTractor(kit, nullptr, "ProTractor", true, nullptr)), TractorPaint(1));
    // The two paints must differ, or the checks above could not tell one tractor from the other.
    EXPECT_NE(TractorPaint(0), TractorPaint(1));
    EXPECT_EQ(TractorPaint(0), MachinePalette::yellow);
    EXPECT_EQ(TractorPaint(1), MachinePalette::red);
    const VehicleLook look = TractorLook();
    // A vertex colour other than white would mean that paint had been put into the mesh itself.
    for (const Color& c : look.paint->colors()) ASSERT_EQ(c, Color::white()) << "paint comes from the material";
    bool glass = false;
    for (const Color& c : look.trim->colors()) glass = glass || c == MachinePalette::glass;
    EXPECT_TRUE(glass) << "the cab has glass";
}

// Every wheel look the poser moves is a treaded wheel mesh, bigger at the back of a tractor.
TEST_F(VehicleLooks, WheelsAreClosedTreadedMeshesSizedToTheirAxles) {
    PrefabKit kit(*engine);
    SceneObject* tractor = MakeTractor(kit, nullptr, "Tractor", false, nullptr);
    const auto* poses = tractor->GetComponent<VehicleWheels>();
    ASSERT_NE(poses, nullptr);
    // Wheels 0 and 1 are the front pair and the later ones the rear. Each value keeps the half
    // extent along x of the last wheel in its group.
    float front = 0.f, rear = 0.f;
    for (size_t i = 0; i < poses->wheels.size(); ++i) {
        ASSERT_TRUE(poses->wheels[i]);
        const auto* filter = poses->wheels[i]->GetComponent<MeshFilter>();
        ASSERT_TRUE(filter && filter->mesh);
        const Mesh& mesh = *filter->mesh;
        // Zero means a closed surface whose faces are wound consistently.
        EXPECT_EQ(test::OpenOrFlippedEdges(mesh), 0);
        (i < 2 ? front : rear) = mesh.bounds().extents.x;
    }
    // With a front extent of 0.5, the rear one must be above 0.7.
    EXPECT_GT(rear, front * 1.4f);
    for (const VehicleLook& look : {TractorLook(), HarvesterLook()}) {
        EXPECT_GT(look.paint->triangleCount(), 0u);
        EXPECT_GT(look.trim->triangleCount(), 0u);
    }
}

// Dirt and foam are thin coats over the painted panels, drawn in the materials the zone handler tints,
// not boxes round the vehicle that hide its shape.
TEST_F(VehicleLooks, DirtAndFoamCoatThePaintClosely) {
    PrefabKit kit(*engine);
    for (SceneObject* vehicle :
         {MakeTractor(kit, nullptr, "Tractor", false, nullptr), MakeHarvester(kit, nullptr, "Harvester", false)}) {
        SCOPED_TRACE(vehicle->name);
        const auto* zones = vehicle->GetComponent<TriggerObject>();
        Transform* body = vehicle->transform().Find("Body");
        ASSERT_TRUE(zones && body);
        const Mesh& paint = *body->Find("Paint")->gameObject()->GetComponent<MeshFilter>()->mesh;
        // The materials are held by reference to the members of the vehicle's TriggerObject, so
        // the comparison below is with the very material the zone handler holds.
        const struct {
            const char* name;
            const std::shared_ptr<Material>& material;
        } coats[] = {{"DirtOverlay", zones->Dirt}, {"FoamOverlay", zones->SoapFoam}};
        // Starts at zero so that dirt must stand outside the paint, then takes dirt's smallest
        // growth as the bar for foam. If dirt grows by 0.02, 0.03 and 0.02, foam must grow by more
        // than 0.02 along each axis. The order of the coats therefore matters.
        float last = 0.f;
        for (const auto& coat : coats) {
            SCOPED_TRACE(coat.name);
            Transform* overlay = body->Find(coat.name);
            ASSERT_NE(overlay, nullptr);
            const auto* renderer = overlay->gameObject()->GetComponent<MeshRenderer>();
            ASSERT_TRUE(renderer);
            EXPECT_EQ(renderer->sharedMaterial(), coat.material);
            const Mesh& mesh = *overlay->gameObject()->GetComponent<MeshFilter>()->mesh;
            // An identical triangle list shows that the coat has the paint's own topology, with
            // only its vertices moved; a box would fail here.
            EXPECT_EQ(mesh.triangles(), paint.triangles());
            // Extents are half sizes, so this is the growth on one side of the body, not across
            // its full width.
            const Vector3 grow = mesh.bounds().extents - paint.bounds().extents;
            for (float g : {grow.x, grow.y, grow.z}) {
                EXPECT_GT(g, last) << "the coat stands off the paint, foam over dirt";
                EXPECT_LT(g, 0.1f) << "the coat hugs the paint";
            }
            last = std::min({grow.x, grow.y, grow.z});
        }
    }
}

} // namespace
} // namespace tf::content
