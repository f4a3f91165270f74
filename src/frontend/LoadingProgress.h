#pragma once
// LoadingProgress: the loading screen's bar, filling over the time the hand-over takes, and the farming tip
// picked afresh each time the screen shows.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

namespace tf {
namespace ui {
class Image;
class Text;
} // namespace ui

class LoadingProgress : public Script {
public:
    float seconds = 10.f; // how long the load takes, the bar full at its end
    Ref<ui::Image> bar;   // a filled image
    Ref<ui::Text> tip;

    // Share of the load done so far, 0..1.
    float fraction() const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    float elapsed_ = 0.f;
};

} // namespace tf
