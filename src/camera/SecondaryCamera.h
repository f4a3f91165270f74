#pragma once
// SecondaryCamera: shows a second camera for six seconds at the start of the scene with the main HUD hidden.
#include "platform/engine/Script.h"

namespace tf {

class SecondaryCamera : public Script {
public:
    static constexpr const char* kMainCanvasTag = "MainCanvas";
    static constexpr float kShowSeconds = 6.f;

protected:
    void Start() override;

private:
    Routine Show();
    // Child 0 of the canvas tagged "MainCanvas", shown or hidden; logged when the scene has none.
    void SetHudShown(bool shown);
};

} // namespace tf
