#include "content/NitroBoostPrefab.h"

#include "camera/CameraShake.h"
#include "content/NitroBoostCamera.h"
#include "content/PrefabKit.h"
#include "platform/engine/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PrimitiveMeshes.h"

namespace tf::content {
namespace {

const Color kStreak{1.f, 1.f, 1.f, 0.35f};
const Color kGlow{0.3f, 0.6f, 1.f, 0.18f};

// A see-through box in front of the camera (effects are drawn, never collided with).
void Overlay(SceneObject* parent, const char* name, const Vector3& size, const Color& color, const Vector3& at) {
    SceneObject* part = parent->engine().CreateObject(name, parent);
    part->transform().SetLocalPosition(at);
    part->AddComponent<MeshFilter>(PrimitiveMeshes::Box(size));
    auto* renderer = part->AddComponent<MeshRenderer>(PrefabKit::Overlay(color));
    renderer->castShadows = false;
    renderer->receiveShadows = false;
}

} // namespace

CameraShake* MakeNitroBoost(PrefabKit& kit, SceneObject* followCamera) {
    Engine& engine = kit.engine();
    SceneObject* holder = engine.CreateObject("NitroEffects", followCamera);

    // Child 0: the air rushing past, streaks along the view at its edges.
    SceneObject* air = engine.CreateObject("AirEffect", holder);
    for (int i = 0; i < 6; ++i) {
        const float x = (i % 2 == 0 ? -1.f : 1.f) * (0.9f + 0.15f * static_cast<float>(i / 2));
        const float y = -0.5f + 0.4f * static_cast<float>(i / 2);
        Overlay(air, "Streak", {0.01f, 0.01f, 1.2f}, kStreak, {x, y, 2.5f + 0.3f * static_cast<float>(i)});
    }
    air->AddComponent<ParticleSystem>()->playOnAwake = false;
    air->SetActive(false);

    SceneObject* glow = engine.CreateObject("NitroGlow", holder);
    // Two bands at the sides of the view's middle: drawn with the world, under the HUD, and kept clear of the
    // corners where the HUD's buttons sit, so they stay readable through a boost.
    for (float x : {-1.15f, 1.15f}) Overlay(glow, "Edge", {0.3f, 0.5f, 0.01f}, kGlow, {x, 0.05f, 1.2f});
    glow->SetActive(false);

    auto batch = engine.BatchActivation();
    auto* boost = holder->AddComponent<CameraShake>();
    boost->nosEffect = glow;
    boost->SetEnabled(false);
    followCamera->AddComponent<NitroBoostCamera>()->boost = boost;
    return boost;
}

} // namespace tf::content
