#include "content/MenuFarm.h"

#include "content/FarmPrefabs.h"
#include "content/MenuParts.h"
#include "content/MenuShowroom.h"
#include "content/PrefabKit.h"
#include "core/PrefsManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"

#include <cmath>

namespace tf::content {
namespace {

// The yard, where the chosen tractor waits; the camera circles a point just beyond it so the farm fills the view.
const Vector3 kParking{4.f, 0.f, 3.f};
const Vector3 kFocus{0.f, 1.5f, 8.f};

} // namespace

void MenuOrbitCamera::Start() { Place(); }

void MenuOrbitCamera::Update() {
    angle = std::fmod(angle + degreesPerSecond * Time::deltaTime(), 360.f);
    Place();
}

void MenuFarmReveal::Update() {
    if (++frames_ < 2) return;
    if (SceneObject* f = farm.get()) f->SetActive(true);
    SetEnabled(false);
}

void MenuOrbitCamera::Place() {
    const float radians = angle * 0.017453293f;
    transform().SetPosition(focus + Vector3{-radius * std::sin(radians), height, -radius * std::cos(radians)});
    transform().LookAt(focus);
}

void BuildMenuFarm(MenuParts& parts) {
    Engine& engine = parts.engine;
    PrefabKit kit(engine);
    SceneObject* world = engine.CreateObject("MenuFarm");
    MakeFarm(kit, world);

    SceneObject* tractor = kit.Group(world, "ParkedTractor", kParking);
    tractor->transform().SetEulerAngles({0.f, -35.f, 0.f});
    DrawShowroomTractor(kit, tractor, PrefsManager::GetSelectedPlayerValue() == 1);

    SceneObject* eye = engine.CreateObject("MainCamera", world);
    eye->tag = "MainCamera";
    eye->AddComponent<Camera>()->farClipPlane = 400.f;
    auto* orbit = eye->AddComponent<MenuOrbitCamera>();
    orbit->focus = kFocus;
    orbit->angle = 20.f;

    // Headless there is nothing to draw, so the farm is there from the start.
    if (!engine.config().headless) {
        world->SetActive(false);
        engine.CreateObject("MenuFarmReveal")->AddComponent<MenuFarmReveal>()->farm = world;
    }
}

} // namespace tf::content
