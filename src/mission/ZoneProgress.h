#pragma once
// ZoneProgress: the HUD readout of a wait in a zone ("Hitching… 2 s" over a filling bar). The zone scripts
// report their wait each physics step the vehicle waits; the readout hides once the reports stop.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

#include <string>

namespace tf {

namespace ui {
class Image;
class Text;
} // namespace ui

// What the vehicle waits for in a zone.
struct ZoneWait {
    std::string verb;        // what is happening, e.g. "Hitching…"
    float done = 0.f;        // share of the wait behind it, 0..1
    float secondsLeft = 0.f; // game seconds until it is over
};

class ZoneProgress : public Script {
public:
    static inline Ref<ZoneProgress> instance;

    Ref<SceneObject> panel; // shown while a wait is reported
    Ref<ui::Text> label;    // the verb and the seconds left
    Ref<ui::Image> bar;     // filled by the share done

    // Shows the wait on the scene's readout, if it has one. Called each physics step of the wait.
    static void Report(const ZoneWait& wait);
    // The readout's text: the verb and the whole seconds left, rounded up ("Hitching… 2 s").
    static std::string Caption(const ZoneWait& wait);

protected:
    void Awake() override;
    void Update() override;

private:
    void Show(const ZoneWait& wait);

    double reportedAt_ = -1.0; // game time of the last report
};

} // namespace tf
