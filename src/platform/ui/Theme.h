#pragma once
// Theme: the interface's one look, decided apart from drawing: how a widget is framed, the icons, and how a
// button shows hover, press and disabled. The renderer draws what these say; tests read them headless.
#include "platform/math/Color.h"

#include <string>

namespace tf::ui {

class Button;
class UiInputModule;

// How an image is framed. Flat: a plain rectangle (bars, fills, pictures, backdrops). Rounded: the same with
// the theme's corners (a cover over a button). Panel: rounded, with an outline and a soft shadow. Button:
// rounded, with a darker rim and a shadow that follow the button's state.
enum class Frame { Flat, Rounded, Panel, Button };

// The face a label is set in: Body for reading, Title (the rounded display face) for headings.
enum class TextFace { Body, Title };

// Icons of the icon font, drawn before a label's text.
enum class Icon {
    None,
    Lock,
    Coins,
    Cog,
    Pause,
    Play,
    Sound,
    SoundOff,
    Back,
    Trophy,
    Gamepad,
    Check,
    Star,
    Quit,
    Shield,
    Key,
    Video,
    Wrench,
    Planer,
    Plow,
    Seeder,
    Water,
    Drone,
    Fuel,
    Harvester,
    Trolley,
    Market,
    Wash,
    ChevronLeft,
    ChevronRight,
    Bolt,
    Home,
    Replay,
};
inline constexpr int kIconCount = static_cast<int>(Icon::Replay) + 1;

// The icon font's code point of an icon; 0 for None.
unsigned IconCodepoint(Icon icon);
// The icon as UTF-8 text; empty for None.
std::string IconText(Icon icon);

// What a button is showing: the pointer over it, held down on it, or the button not interactable.
enum class ButtonState { Normal, Hover, Pressed, Disabled };

// A button's state as the pointer gives it (no pointer: Normal, or Disabled when not interactable).
ButtonState StateOf(const Button& button, const UiInputModule* pointer);

// How a button in a state is drawn: its face, rim and label colours, how far it sinks and how long its
// shadow is (reference pixels).
struct ButtonLook {
    Color face;
    Color rim;
    Color label;
    float sink = 0.f;
    float shadow = 0.f;
};

// The look of a button of colour base in state (label: its text's colour in the normal state).
ButtonLook LookOf(const Color& base, ButtonState state, const Color& label);

// Corner radius and outline width of panels and buttons, reference pixels.
inline constexpr float kCornerRadius = 14.f;
inline constexpr float kOutlineWidth = 2.5f;
// The focus ring of pad and key play: a cream band this far outside the focused button, this wide, over a
// dark rim that keeps it visible on light ground (reference pixels).
inline constexpr float kFocusGap = 5.f;
inline constexpr float kFocusWidth = 4.f;

// How far a panel's soft shadow reaches, reference pixels.
inline constexpr float kPanelShadow = 10.f;

} // namespace tf::ui
