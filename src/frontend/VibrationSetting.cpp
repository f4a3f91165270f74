/*
 * Works on one saved integer and keeps no copy of it, so the mark is drawn from the store both on
 * enabling and after a toggle.
 */
#include "frontend/VibrationSetting.h"

#include "core/HudSounds.h"
#include "core/SceneAccess.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"
#include "platform/store/SettingsStore.h"

namespace tf {

bool VibrationSetting::on() const { return engine().store().GetInt(Device::kVibrationKey, 1) != 0; }

void VibrationSetting::Toggle() {
    engine().store().SetInt(Device::kVibrationKey, on() ? 0 : 1);
    // on() reads the store again here and so gives the value just written.
    SetShown(mark, on());
    PlayEffect(&SoundManager::click);
}

void VibrationSetting::OnEnable() { SetShown(mark, on()); }

} // namespace tf
