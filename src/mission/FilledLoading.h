#pragma once
// FilledLoading: a short loading bar that fills for about 0.83 s each time it is shown; creating it lets
// game time run again.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/ui/Image.h"

namespace tf {

class FilledLoading : public Script {
public:
    float stratpoint = 0.f; // progress, counted up at 60 a second
    float endpoint = 50.f;  // the bar stops at this progress
    Ref<ui::Image> image;   // the bar: the image of child 0, taken when shown

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

} // namespace tf
