#include "platform/device/Device.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace tf {
namespace {

// Per-engine record of what was asked of the device.
class DeviceState final : public EngineModule {
public:
    int vibrations = 0;
};

DeviceState* StateOf(Engine* engine, bool create) {
    if (!engine) return nullptr;
    if (DeviceState* state = engine->GetModule<DeviceState>()) return state;
    return create ? &engine->AddModule<DeviceState>() : nullptr;
}

} // namespace

void Device::Vibrate() {
    Log::Info("Vibrate");
    if (DeviceState* state = StateOf(Engine::Current(), true)) ++state->vibrations;
}

int Device::vibrationCount() {
    const DeviceState* state = StateOf(Engine::Current(), false);
    return state ? state->vibrations : 0;
}

} // namespace tf
