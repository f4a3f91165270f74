// Navigation mesh: bake time of a level-sized scene and path queries per second on it.
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/NavWalkable.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Fixed pseudo-random sequence, so every run bakes the same level.
class Lcg {
public:
    // Steps the state, wrapping modulo 2^64, then takes its top 24 bits, as many as a float holds
    // exactly. Divided by 2^24 they give a fraction from 0 to just under 1, which is scaled onto
    // lo..hi: a fraction of 0.25 with -90 and 90 gives -45.
    float Next(float lo, float hi) {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return lo + (hi - lo) * static_cast<float>(state_ >> 40) / static_cast<float>(1ull << 24);
    }

private:
    std::uint64_t state_ = 12345;
};

// A 200 m x 200 m field with 50 walls, sheds and bushes on it.
std::unique_ptr<tf::Engine> MakeLevel() {
    tf::Log::SetEcho(false);
    auto engine = std::make_unique<tf::Engine>();
    tf::SceneObject* ground = engine->CreateObject("Ground");
    auto* walk = ground->AddComponent<tf::NavWalkable>();
    walk->shape = tf::NavWalkable::Shape::Plane;
    walk->size = {200.f, 0.f, 200.f};
    Lcg rng;
    for (int i = 0; i < 50; ++i) {
        tf::SceneObject* o = engine->CreateObject("Obstacle");
        // Braced lists evaluate left to right, so each obstacle takes five draws in a fixed order:
        // x, z, yaw, width, depth. Adding or reordering a draw changes the level, and timings from
        // before and after no longer compare.
        o->transform().SetPosition({rng.Next(-90.f, 90.f), 1.f, rng.Next(-90.f, 90.f)});
        o->transform().SetEulerAngles({0.f, rng.Next(0.f, 90.f), 0.f});
        auto* box = o->AddComponent<tf::NavObstacle>();
        box->size = {rng.Next(1.f, 12.f), 2.f, rng.Next(1.f, 6.f)};
    }
    return engine;
}

void BM_NavBakeLevel(benchmark::State& state) {
    auto engine = MakeLevel();
    for (auto _ : state) {
        if (!tf::NavMesh::Bake()) state.SkipWithError("the level baked to nothing");
    }
}
BENCHMARK(BM_NavBakeLevel)->Unit(benchmark::kMillisecond);

void BM_NavPathQuery(benchmark::State& state) {
    auto engine = MakeLevel();
    // Endpoints on the mesh, spread over the whole level.
    Lcg rng;
    std::vector<tf::Vector3> points;
    // Points that miss the mesh are drawn again, so the list ends with exactly 256 hits.
    while (points.size() < 256) {
        tf::NavMeshHit hit;
        if (tf::NavMesh::SamplePosition({rng.Next(-95.f, 95.f), 0.f, rng.Next(-95.f, 95.f)}, hit, 2.f,
                                        tf::NavMesh::AllAreas))
            points.push_back(hit.position);
    }
    tf::NavMeshPath path;
    size_t i = 0, complete = 0;
    for (auto _ : state) {
        const tf::Vector3& a = points[i % points.size()];
        // Pairs run 0 with 3, 1 with 10, 100 with 191. The two indices differ by 6i + 3, which is
        // odd, so with 256 points a query never starts and ends at the same entry.
        const tf::Vector3& b = points[(i * 7 + 3) % points.size()];
        ++i;
        tf::NavMesh::CalculatePath(a, b, tf::NavMesh::AllAreas, path);
        if (path.status == tf::NavMeshPathStatus::PathComplete) ++complete;
        benchmark::DoNotOptimize(path.corners.data());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    // Share of queries, 0 to 1, whose path reached PathComplete; other statuses still count as
    // processed items.
    state.counters["complete"] = static_cast<double>(complete) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_NavPathQuery);

void BM_NavSamplePosition(benchmark::State& state) {
    auto engine = MakeLevel();
    // Baked before the loop, so the timing covers only the draws and the sampling.
    tf::NavMesh::Bake();
    Lcg rng;
    tf::NavMeshHit hit;
    for (auto _ : state) {
        // The result is ignored, so misses are timed and counted like hits.
        tf::NavMesh::SamplePosition({rng.Next(-95.f, 95.f), 1.f, rng.Next(-95.f, 95.f)}, hit, 2.f,
                                    tf::NavMesh::AllAreas);
        benchmark::DoNotOptimize(hit.position);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_NavSamplePosition);

} // namespace
