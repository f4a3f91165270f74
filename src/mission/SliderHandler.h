#pragma once
// SliderHandler: copies the values of up to ten HUD sliders into static values that gameplay scripts read
// without a reference to the slider (the fork lift reads the seventh).
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/ui/Slider.h"

namespace tf {

class SliderHandler : public Script {
public:
    static inline float Slider1Val = 0.f;
    static inline float Slider2Val = 0.f;
    static inline float Slider3Val = 0.f;
    static inline float Slider4Val = 0.f;
    static inline float Slider5Val = 0.f;
    static inline float Slider6Val = 0.f;
    static inline float Slider7Val = 0.f;
    static inline float Slider8Val = 0.f;
    static inline float Slider9Val = 0.f;
    static inline float Slider10Val = 0.f;

    Ref<ui::Slider> slider1, slider2, slider3, slider4, slider5, slider6, slider7, slider8, slider9, slider10;

    // Each copies its slider's current value; bound to that slider's value-changed event.
    void Slider1Value();
    void Slider2Value();
    void Slider3Value();
    void Slider4Value();
    void Slider5Value();
    void Slider6Value();
    void Slider7Value();
    void Slider8Value();
    void Slider9Value();
    void Slider10Value();

    // Back to the launch values.
    static void ResetValues();
};

} // namespace tf
