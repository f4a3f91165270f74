#pragma once
// Slider: a value in a range that the player drags; tells its listeners when the value changes.
#include "platform/engine/Component.h"
#include "platform/ui/UiEvent.h"

namespace tf::ui {

class Slider : public Behaviour {
public:
    float minValue = 0.f;
    float maxValue = 1.f;
    bool wholeNumbers = false;
    bool interactable = true;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    // Clamps to the range (and rounds with wholeNumbers); fires onValueChanged when the value changes.
    // A value that is not a number is ignored.
    void SetValue(float value);
    // Where the value sits in the range, 0..1 (0 for an empty range).
    float normalizedValue() const;

private:
    float value_ = 0.f;
};

} // namespace tf::ui
