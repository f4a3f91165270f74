/*
 * Start looks up the strength's property id and registers the pass on the camera; each picture is
 * then copied through a material made on first use. Update sends the strength to that material,
 * and disabling drops it, so a later picture makes a new one.
 */
#include "camera/GlitchImageEffect.h"

#include "platform/engine/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageEffects.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"

namespace tf::Assets::Scripts {

Material& GlitchImageEffect::material() {
    if (!m_Material) m_Material = std::make_unique<Material>(shader);
    return *m_Material;
}

void GlitchImageEffect::Start() {
    if (!ImageEffects::supported()) {
        SetEnabled(false);
        return;
    }
    if (!shader || !shader->isSupported()) {
        Log::Error("Glitch pass switched off: its shader is missing or not supported");
        SetEnabled(false);
    }
    // Looked up once, so Update can write by number instead of by name every frame.
    glitchAmountIndex = Shader::PropertyToID("_GlitchAmount");
    Camera* camera = GetComponent<Camera>();
    if (!camera) {
        Log::Error("Glitch pass switched off: no camera on " + gameObject()->name);
        SetEnabled(false);
        return;
    }
    ImageEffects::Add(*camera, *this, [this](RenderTexture* source, RenderTexture* destination) {
        OnRenderImage(source, destination);
    });
}

void GlitchImageEffect::Update() {
    // Reads the member rather than calling material(), so updating never creates a material by
    // itself.
    if (m_Material) m_Material->SetFloat(glitchAmountIndex, GlitchAmount);
}

void GlitchImageEffect::OnRenderImage(RenderTexture* source, RenderTexture* destination) {
    ImageEffects::Blit(source, destination, material());
}

void GlitchImageEffect::OnDisable() { m_Material.reset(); }

} // namespace tf::Assets::Scripts
