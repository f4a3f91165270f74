// The farm's edge: what stops a vehicle at the land's edge is the fence the player sees there.
#include "content/FarmPrefabs.h"
#include "common/EngineFixture.h"
#include "content/Landscape.h"
#include "content/PrefabKit.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/MeshFilter.h"

#include <algorithm>
#include <limits>

namespace tf::test {
namespace {

class FarmEdge : public EngineFixture {};

TEST_F(FarmEdge, EveryEdgeStopsAVehicleAtTheFenceItSees) {
    content::PrefabKit kit(*engine);
    SceneObject* farm = content::MakeFarm(kit, engine->CreateObject("World"));
    Step();
    std::vector<const Mesh*> fences;
    for (const Transform* child : farm->transform().children())
        if (child->gameObject()->name == "Fence")
            fences.push_back(child->gameObject()->GetComponent<MeshFilter>()->mesh.get());
    ASSERT_EQ(fences.size(), 4u) << "a fence along each side";

    const Vector3 directions[] = {{1.f, 0.f, 0.f}, {-1.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, {0.f, 0.f, -1.f}};
    for (const Vector3& d : directions) {
        SCOPED_TRACE(testing::Message() << d.x << ", " << d.z);
        // The fence's farthest reach that way, from the land's centre.
        float fence = -std::numeric_limits<float>::infinity();
        for (const Mesh* mesh : fences)
            for (const Vector3& v : mesh->vertices())
                fence = std::max(fence, Vector3::Dot(v - content::FarmLand::kCenter, d));
        // A ray at bumper height, beside the middle of the side and near a corner, out from the yard.
        for (float along : {0.f, 90.f}) {
            const Vector3 side{d.z, 0.f, d.x};
            const Vector3 from = content::FarmLand::kCenter + Vector3{0.f, 0.8f, 0.f} + side * along;
            RaycastHit hit;
            ASSERT_TRUE(Physics::Raycast(from, d, 200.f, hit)) << "nothing stops a vehicle at this edge";
            EXPECT_EQ(hit.collider->gameObject()->name, "EdgeWall");
            const float stop = Vector3::Dot(hit.point - content::FarmLand::kCenter, d);
            EXPECT_GT(stop, fence - 0.3f) << "stopped short of the fence";
            EXPECT_LT(stop, fence + 0.1f) << "the fence is crossed before anything stops the vehicle";
        }
    }
}

} // namespace
} // namespace tf::test
