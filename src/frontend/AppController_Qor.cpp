/*
 * Scales lengths between the reference layout and the current screen, each axis by its own ratio,
 * and switches lists of objects or colliders, passing over empty references. The screen size is
 * read on each call, so results follow a resize.
 */
#include "frontend/AppController_Qor.h"

#include "platform/physics/Collider.h"
#include "platform/render/Screen.h"

namespace tf {
namespace {
float ScreenWidth() { return static_cast<float>(Screen::width()); }
float ScreenHeight() { return static_cast<float>(Screen::height()); }
} // namespace

// Single precision, in this order of operations, so the results match the layout's own rounding.
float AppController_Qor::getMWidth(float pWidth) { return pWidth * 100.f / kReferenceWidth / 100.f * ScreenWidth(); }

// On a 1080-pixel-high screen, 72 units become 72 * 100 / 720 / 100 * 1080 = 108 pixels.
float AppController_Qor::getMHeight(float pHeight) {
    return pHeight * 100.f / kReferenceHeight / 100.f * ScreenHeight();
}

float AppController_Qor::getRWidth(float pWidth) { return pWidth * 100.f / ScreenWidth() / 100.f * kReferenceWidth; }

// Undoes getMHeight: 108 pixels of 1080 give 72 units. The screen height must not be zero.
float AppController_Qor::getRHeight(float pHeight) {
    return pHeight * 100.f / ScreenHeight() / 100.f * kReferenceHeight;
}

void AppController_Qor::ButtonsOff(const std::vector<Ref<SceneObject>>& offButton, bool trueOrFalse) {
    for (const Ref<SceneObject>& o : offButton)
        if (SceneObject* object = o.get()) object->SetActive(trueOrFalse);
}

void AppController_Qor::CollidersOff(const std::vector<Ref<SceneObject>>& offCollider, bool trueOrFalse) {
    for (const Ref<SceneObject>& o : offCollider)
        if (Collider* collider = o ? o->GetComponent<Collider>() : nullptr) collider->SetEnabled(trueOrFalse);
}

} // namespace tf
