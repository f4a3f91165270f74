/*
 * Tracks enabled lights through EnabledList and picks the scene's main light from them.
 */
#include "platform/render/Light.h"

#include "platform/render/EnabledList.h"

namespace tf {

Light::~Light() { EnabledList<Light>::Remove(this); }

std::vector<Light*> Light::All(const Engine& engine) { return EnabledList<Light>::Of(engine); }

Light* Light::Sun(const Engine& engine) {
    Light* best = nullptr;
    // The strict comparison lets the earliest enabled light win a tie: intensities 1, 2, 2 give
    // the second.
    for (Light* l : All(engine))
        if (!best || l->intensity > best->intensity) best = l;
    return best;
}

void Light::OnEnable() { EnabledList<Light>::Add(this); }
void Light::OnDisable() { EnabledList<Light>::Remove(this); }

} // namespace tf
