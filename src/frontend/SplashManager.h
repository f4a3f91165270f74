#pragma once
// SplashManager: the splash screen: waits, then loads the menu scene in the background with a progress text.
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Script.h"
#include "platform/ui/Text.h"

#include <string>

namespace tf {

class SplashManager : public Script {
public:
    static constexpr int kMenuScene = 1;
    static constexpr double kSplashSeconds = 3.0;
    // Load progress from which the menu scene may activate.
    static constexpr float kActivateAt = 0.9f;

    bool deletePrefs = false; // wipe every saved key at every launch
    Ref<ui::Text> m_Text;     // progress text, "Loading 45%"

    // For a button: starts the load at once.
    void LoadButton();

    // The progress text for a load progress 0..1.
    static std::string ProgressText(float progress);

protected:
    void Start() override;

private:
    Routine Splash();
    Routine LoadScene();
};

} // namespace tf
