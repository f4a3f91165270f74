#pragma once
// AppController_Qor: conversions between the 1280 x 720 reference layout and screen pixels, and switching
// lists of objects or their colliders on and off.
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

#include <vector>

namespace tf {

class AppController_Qor {
public:
    static constexpr float kReferenceWidth = 1280.f;
    static constexpr float kReferenceHeight = 720.f;

    // Reference units to screen pixels.
    static float getMWidth(float pWidth);
    static float getMHeight(float pHeight);
    // Screen pixels to reference units.
    static float getRWidth(float pWidth);
    static float getRHeight(float pHeight);

    // Shows (true) or hides (false) each object of the list.
    static void ButtonsOff(const std::vector<Ref<SceneObject>>& offButton, bool trueOrFalse);
    // Enables or disables the collider of each object of the list.
    static void CollidersOff(const std::vector<Ref<SceneObject>>& offCollider, bool trueOrFalse);
};

} // namespace tf
