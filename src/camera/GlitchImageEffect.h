#pragma once
// GlitchImageEffect: a full-screen glitch pass on its camera's picture; it switches itself off where image
// effects or its shader are not supported.
#include "platform/engine/Script.h"

#include <memory>

namespace tf {

class Material;
class Shader;

namespace Assets::Scripts {

class GlitchImageEffect : public Script {
public:
    std::shared_ptr<Shader> shader; // the glitch shader
    float GlitchAmount = 0.1f;      // strength of the glitch, written to "_GlitchAmount" every frame
    int glitchAmountIndex = -1;     // property id of "_GlitchAmount"

    // The pass's material, made from shader on first use.
    Material& material();
    bool hasMaterial() const { return m_Material != nullptr; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnRenderImage(RenderTexture* source, RenderTexture* destination) override;

private:
    std::unique_ptr<Material> m_Material;
};

} // namespace Assets::Scripts
} // namespace tf
