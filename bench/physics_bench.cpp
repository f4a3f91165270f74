// Cost of the physics step in level-sized scenes (a driving tractor among crop patches or bushes) and of casts.
#include "CirclingTractor.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace tf;

// A flat field with a tractor circling on it, accelerate and left held.
struct Field {
    Field() {
        Log::SetEcho(false);
        engine = std::make_unique<Engine>();
        engine->CreateObject("Ground")->AddComponent<PlaneCollider>();
        bench::AddCirclingTractor(*engine);
    }
    // Crop patches: thin static trigger boxes on a grid around the tractor's circle.
    void Patches(int count) {
        for (int i = 0; i < count; ++i) {
            SceneObject* p = engine->CreateObject("Patch" + std::to_string(i));
            p->transform().SetPosition({-30.f + 3.f * (i % 20), 0.1f, -22.f + 3.f * (i / 20)});
            auto* box = p->AddComponent<BoxCollider>();
            box->SetSize({2.5f, 0.2f, 2.5f});
            box->SetTrigger(true);
        }
    }
    // Bushes: light dynamic balls the tractor pushes aside.
    void Bushes(int count) {
        for (int i = 0; i < count; ++i) {
            SceneObject* b = engine->CreateObject("Bush" + std::to_string(i));
            b->transform().SetPosition({-21.f + 3.f * (i % 15), 0.5f, -21.f + 3.f * (i / 15)});
            auto batch = engine->BatchActivation();
            b->AddComponent<SphereCollider>();
            b->AddComponent<Rigidbody>()->SetMass(15.f);
        }
    }

    std::unique_ptr<Engine> engine;
};

void BM_FixedStepTractorAnd300Patches(benchmark::State& state) {
    Field field;
    field.Patches(300);
    field.engine->RunFrames(100, 0.02f); // under way
    for (auto _ : state) field.engine->Frame(0.02f);
}
BENCHMARK(BM_FixedStepTractorAnd300Patches)->Unit(benchmark::kMicrosecond);

void BM_FixedStep210BushesAndTractor(benchmark::State& state) {
    Field field;
    field.Bushes(210);
    field.engine->RunFrames(500, 0.02f);
    for (auto _ : state) field.engine->Frame(0.02f);
}
BENCHMARK(BM_FixedStep210BushesAndTractor)->Unit(benchmark::kMicrosecond);

// A level: patches, bushes, the tractor, and some walls.
struct Level : Field {
    Level() {
        Patches(300);
        Bushes(210);
        for (int i = 0; i < 20; ++i) {
            SceneObject* w = engine->CreateObject("Wall" + std::to_string(i));
            w->transform().SetPosition({-40.f + 4.f * i, 1.f, 30.f});
            w->AddComponent<BoxCollider>()->SetSize({3.f, 2.f, 0.5f});
        }
        engine->RunFrames(50, 0.02f);
    }
    // Deterministic scatter of cast origins over the level.
    Vector3 Origin(int i) const {
        return {-35.f + static_cast<float>((i * 37) % 70), 1.f, -30.f + static_cast<float>((i * 53) % 60)};
    }
};

void BM_Raycasts(benchmark::State& state) {
    Level level;
    int i = 0;
    RaycastHit hit;
    for (auto _ : state) {
        Vector3 o = level.Origin(i++);
        benchmark::DoNotOptimize(Physics::Raycast(o, Vector3(0.3f, -0.2f, 1.f), 40.f, hit));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Raycasts);

void BM_SphereCasts(benchmark::State& state) {
    Level level;
    int i = 0;
    RaycastHit hit;
    for (auto _ : state) {
        Vector3 o = level.Origin(i++);
        benchmark::DoNotOptimize(Physics::SphereCast(o, 0.5f, Vector3(0.3f, 0.f, 1.f), hit, 20.f));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SphereCasts);

} // namespace
