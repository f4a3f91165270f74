#pragma once
// Light: a directional light (the sun); it shines along its object's forward axis.
#include "platform/engine/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

#include <vector>

namespace tf {

class Engine;

// Whether a light casts shadows (soft: filtered edges).
enum class LightShadows { None, Hard, Soft };

class Light : public Behaviour {
public:
    ~Light() override;

    Color color = Color::white();
    float intensity = 1.f;
    LightShadows shadows = LightShadows::Soft;
    float shadowStrength = 0.8f; // 0 no darkening .. 1 black shadows

    // Unit direction the light travels, in world space.
    Vector3 direction() const { return transform().forward(); }

    // Enabled lights on active objects of the engine, in enable order.
    static std::vector<Light*> All(const Engine& engine);
    // The light that lights the scene: the brightest enabled one, nullptr when there is none.
    static Light* Sun(const Engine& engine);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace tf
