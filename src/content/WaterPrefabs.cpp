#include "content/WaterPrefabs.h"

#include "camera/MirrorReflection.h"
#include "camera/WaterAnimation.h"
#include "content/PrefabKit.h"
#include "platform/engine/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/render/EffectShaders.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace tf::content {
namespace {

constexpr int kRippleSize = 64;
constexpr float kShoreLine = 2.f;
constexpr float kRippleScrollSpeed = 0.05f; // repeats a second: a slow drift

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.f)); }

// A sum of waves that tile across the picture: slopes in red and green, height as brightness.
std::vector<std::uint8_t> RipplePixels() {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(kRippleSize * kRippleSize * 4);
    const float k = 2.f * Mathf::PI / static_cast<float>(kRippleSize);
    for (int y = 0; y < kRippleSize; ++y)
        for (int x = 0; x < kRippleSize; ++x) {
            const float fx = static_cast<float>(x) * k, fy = static_cast<float>(y) * k;
            const float height = std::sin(3.f * fx + 2.f * fy) + 0.5f * std::sin(5.f * fy - 4.f * fx);
            const float dx = 3.f * std::cos(3.f * fx + 2.f * fy) - 2.f * std::cos(5.f * fy - 4.f * fx);
            const float dy = 2.f * std::cos(3.f * fx + 2.f * fy) + 2.5f * std::cos(5.f * fy - 4.f * fx);
            rgba.insert(rgba.end(),
                        {Byte(0.5f + dx * 0.08f), Byte(0.5f + dy * 0.08f), Byte(0.5f + height * 0.3f), 255});
        }
    return rgba;
}

} // namespace

std::shared_ptr<Texture2D> RippleTexture() {
    // The same pixels every time: worked out once per process, each pond still gets a texture of its own.
    static const std::vector<std::uint8_t> rgba = RipplePixels();
    return std::make_shared<Texture2D>(kRippleSize, kRippleSize, rgba);
}

ReflectingWater MakeReflecting(SceneObject* surface, const Color& tint, float reflectionIntensity) {
    auto* renderer = surface->GetComponent<MeshRenderer>();
    if (!renderer) return {};
    surface->SetLayer(MirrorReflection::kWaterLayer);
    auto water = std::make_shared<Material>(Shader::Find(EffectShaders::kMirrorWater));
    water->name = "MirrorWater";
    water->SetColor(tint);
    water->SetMainTexture(RippleTexture());
    water->SetMainTextureScale({3.f, 3.f});
    water->SetFloat("_ReflectionIntensity", reflectionIntensity);
    water->SetFloat("_ShoreLineIntensity", kShoreLine);
    renderer->SetSharedMaterial(water);
    renderer->castShadows = false;
    // The flowing ripples write to the renderer's own material; making it now lets the mirror feed that one.
    renderer->material();

    auto batch = surface->engine().BatchActivation();
    auto* mirror = surface->AddComponent<MirrorReflection>();
    mirror->oceanMaterial = renderer->sharedMaterial();
    mirror->m_ReflectLayers = ~(1 << kSceneryLayer);
    surface->AddComponent<WaterAnimation>()->scrollSpeed = kRippleScrollSpeed;
    return {mirror, renderer->sharedMaterial()};
}

} // namespace tf::content
