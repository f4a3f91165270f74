#pragma once
// SecondaryCamera: shows a second camera for six seconds at the start of the scene with the main HUD hidden.
#include "platform/engine/Script.h"

#include <functional>

namespace tf {

class SecondaryCamera : public Script {
public:
    static constexpr const char* kMainCanvasTag = "MainCanvas";
    static constexpr float kShowSeconds = 6.f;

    // Raised once when the showing ends, by its time or by Finish, before this object is hidden.
    std::function<void()> onFinished;

    // Ends the showing now, as its time running out would: the HUD comes back and this object is hidden.
    void Finish();

protected:
    void Start() override;

private:
    Routine Show();
    // Child 0 of the canvas tagged "MainCanvas", shown or hidden; logged when the scene has none.
    void SetHudShown(bool shown);
};

} // namespace tf
