// Frame cost against the size of the field: a tractor with a plow zone circling over a work field of 100,
// 1,000 and 10,000 patches (the game's own patch prefab: trigger box, field-work script, looks).
#include "CirclingTractor.h"
#include "HeadlessGame.h"
#include "content/FieldPrefabs.h"
#include "content/PrefabKit.h"
#include "platform/engine/Engine.h"
#include "platform/physics/PlaneCollider.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

using namespace tf;

constexpr float kStep = 0.02f;

struct PlowedField {
    explicit PlowedField(int columns, int rows) {
        engine = bench::HeadlessGame();
        content::PrefabKit kit(*engine);
        auto batch = engine->BatchActivation();
        engine->CreateObject("Ground")->AddComponent<PlaneCollider>();
        content::MakeWorkField(kit, nullptr, content::FieldGrid{{0.f, 0.f, 0.f}, columns, rows, 5.f},
                               content::LevelTask::Plow, content::LevelCrop::Wheat);
        // The tractor keeps circling over the middle of the field.
        SceneObject* tractor = bench::AddCirclingTractor(*engine);
        kit.Zone(tractor, "Plow", "PlowGround", {0.f, 0.5f, -3.f}, {3.f, 1.f, 1.5f});
    }
    std::unique_ptr<Engine> engine;
};

// Arguments: the field's columns and rows.
void BM_FrameWithWorkPatches(benchmark::State& state) {
    const auto columns = static_cast<int>(state.range(0));
    const auto rows = static_cast<int>(state.range(1));
    PlowedField field(columns, rows);
    field.engine->RunFrames(100, kStep); // under way, the first patches worked
    FramePhaseTimer& phases = field.engine->phases();
    phases.SetEnabled(true);
    phases.Reset();
    for (auto _ : state) field.engine->Frame(kStep);
    state.counters["patches"] = columns * rows;
    // Where a frame's time goes as the field grows (microseconds a frame).
    const double frames = static_cast<double>(std::max<std::uint64_t>(phases.frames(), 1));
    state.counters["scripts_us"] = phases.Seconds(FramePhase::Scripts) * 1e6 / frames;
    state.counters["physics_us"] = phases.Seconds(FramePhase::Physics) * 1e6 / frames;
    state.counters["other_us"] = phases.Seconds(FramePhase::Other) * 1e6 / frames;
}
BENCHMARK(BM_FrameWithWorkPatches)->Args({10, 10})->Args({40, 25})->Args({100, 100})->Unit(benchmark::kMicrosecond);

} // namespace
