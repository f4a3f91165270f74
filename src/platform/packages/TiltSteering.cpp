#include "platform/packages/TiltSteering.h"

#include "platform/engine/Engine.h"
#include "platform/input/GamepadModule.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/render/Screen.h"
#include "platform/ui/UiInputModule.h"

namespace tf {

float TiltSteering::steer() const {
    const GamepadState* pad = GamepadModule::Current();
    if (pad && pad->connected && pad->steer != 0.f) return Mathf::Clamp(pad->steer, -1.f, 1.f);
    const auto* pointer = engine().GetModule<ui::UiInputModule>();
    if (!pointer || !pointer->pointerOnView()) return 0.f;
    const float half = 0.5f * static_cast<float>(Screen::width());
    const float reach = Mathf::Max(fullLockReach, 0.01f) * half;
    return Mathf::Clamp((Input::mousePosition().x - half) / reach, -1.f, 1.f);
}

} // namespace tf
