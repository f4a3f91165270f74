/*
 * Counts vibration requests and started rumbles per engine, in a module added to the engine when
 * first needed. Vibrate and SetMotor create it, while the count readers only look it up and give 0
 * without one.
 */
#include "platform/device/Device.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/store/SettingsStore.h"

namespace tf {
namespace {

// Per-engine record of what was asked of the device, and its motor.
class DeviceState final : public EngineModule {
public:
    int vibrations = 0;
    int rumbles = 0;
    std::function<bool()> motor;
};

DeviceState* StateOf(Engine* engine, bool create) {
    if (!engine) return nullptr;
    if (DeviceState* state = engine->GetModule<DeviceState>()) return state;
    return create ? &engine->AddModule<DeviceState>() : nullptr;
}

} // namespace

void Device::Vibrate() {
    Log::Info("Vibrate");
    Engine* engine = Engine::Current();
    DeviceState* state = StateOf(engine, true);
    if (!state) return;
    ++state->vibrations;
    // The request is already counted by now; a setting of 0 or a lack of motor only prevents the
    // rumble.
    if (engine->store().GetInt(kVibrationKey, 1) == 0 || !state->motor) return;
    if (state->motor()) ++state->rumbles;
}

int Device::vibrationCount() {
    const DeviceState* state = StateOf(Engine::Current(), false);
    return state ? state->vibrations : 0;
}

int Device::rumbleCount() {
    const DeviceState* state = StateOf(Engine::Current(), false);
    return state ? state->rumbles : 0;
}

// StateOf cannot give null here, as the engine is a reference and create is true.
void Device::SetMotor(Engine& engine, std::function<bool()> motor) { StateOf(&engine, true)->motor = std::move(motor); }

} // namespace tf
