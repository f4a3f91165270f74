#pragma once
// FillingScript: fills the HUD's station bar (refuel and sale levels, full after 12 s) and washing bar (wash
// levels, full after 33 s) while it is enabled.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/ui/Image.h"

namespace tf {

class FillingScript : public Script {
public:
    static constexpr float kStationSeconds = 12.f; // the station bar fills in this long
    static constexpr float kWashSeconds = 33.f;    // the washing bar fills in this long

    Ref<ui::Image> Filling; // station bar
    Ref<ui::Image> Washing; // washing bar
    bool IsYes = false;     // the station bar is filling
    bool IsWash = false;    // the washing bar is filling

protected:
    void OnEnable() override;
    void Update() override;
};

} // namespace tf
