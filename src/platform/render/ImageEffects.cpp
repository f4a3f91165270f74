/*
 * Keeps one process-wide list of full-screen passes, each tied to a camera and an owner by id.
 * Of() prunes and filters that list to give a camera's passes in the order they were added, and a
 * running pass draws through Blit().
 */
#include "platform/render/ImageEffects.h"

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/detail/GlEffectChain.h"

namespace tf {

std::vector<ImageEffects::Entry>& ImageEffects::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

bool ImageEffects::supported() {
    const Engine* engine = Engine::Current();
    return engine && !engine->config().headless;
}

void ImageEffects::Add(Camera& camera, const Behaviour& owner, Pass pass) {
    Entries().push_back({camera.GetInstanceID(), owner.GetInstanceID(), std::move(pass)});
}

std::vector<ImageEffects::Pass> ImageEffects::Of(const Camera& camera) {
    auto& entries = Entries();
    // Prunes entries of every camera, not just this one. A disabled owner keeps its entry and is
    // only skipped below, so its pass returns when it is enabled again.
    std::erase_if(entries, [](const Entry& e) { return !Object::FindById(e.owner) || !Object::FindById(e.camera); });
    std::vector<Pass> passes;
    for (const Entry& e : entries) {
        if (e.camera != camera.GetInstanceID()) continue;
        const auto* owner = dynamic_cast<const Behaviour*>(Object::FindById(e.owner));
        if (owner && owner->isActiveAndEnabled()) passes.push_back(e.pass);
    }
    return passes;
}

void ImageEffects::Blit(RenderTexture* source, RenderTexture* destination, Material& material) {
    if (gl::EffectChain* chain = gl::EffectChain::running()) chain->Blit(source, destination, material);
}

void ImageEffects::ResetAll() { Entries().clear(); }

} // namespace tf
