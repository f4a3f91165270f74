#include "platform/ui/Theme.h"

#include "platform/art/Palette.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiInputModule.h"

#include <array>

namespace tf::ui {
namespace {

// Code points of the icon font, in the order of Icon.
constexpr std::array<unsigned, kIconCount> kCodepoints{
    0,
    0xf023, // lock
    0xf1c0, // coins (a stack)
    0xf013, // cog
    0xf04c, // pause
    0xf04b, // play
    0xf028, // volume up
    0xf026, // volume off
    0xf060, // arrow left
    0xf091, // trophy
    0xf11b, // gamepad
    0xf00c, // check
    0xf005, // star
    0xf08b, // sign out
    0xf132, // shield
    0xf084, // key
    0xf03d, // video camera
    0xf0ad, // wrench
    0xf07e, // planer: level both ways
    0xf039, // plow: furrows
    0xf06c, // seeder: leaf
    0xf043, // water drop
    0xf1d8, // drone: paper plane
    0xf0c3, // fuel: flask
    0xf0c4, // harvester: cutter
    0xf0d1, // trolley: truck
    0xf07a, // market: cart
    0xf2cc, // wash: shower
    0xf053, // chevron left
    0xf054, // chevron right
    0xf0e7, // bolt
    0xf015, // home
    0xf01e, // replay: a turning arrow
};

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}

Color Scaled(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

Color Faded(Color c, float k) {
    c.a *= k;
    return c;
}

// A disabled button is this much greyer and this opaque.
constexpr float kDisabledGrey = 0.7f;
constexpr float kDisabledAlpha = 0.6f;
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.f};

} // namespace

unsigned IconCodepoint(Icon icon) { return kCodepoints[static_cast<size_t>(icon)]; }

std::string IconText(Icon icon) {
    const unsigned c = IconCodepoint(icon);
    if (c == 0) return {};
    // Every icon lies in the three-byte range of UTF-8.
    return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
            static_cast<char>(0x80 | (c & 0x3F))};
}

ButtonState StateOf(const Button& button, const UiInputModule* pointer) {
    if (!button.interactable) return ButtonState::Disabled;
    if (!pointer) return ButtonState::Normal;
    if (pointer->IsHeld(button)) return ButtonState::Pressed;
    return pointer->hovered() == &button ? ButtonState::Hover : ButtonState::Normal;
}

ButtonLook LookOf(const Color& base, ButtonState state, const Color& label) {
    const Color rim = Mix(Scaled(base, 0.55f), MenuPalette::buttonEdge, 0.5f);
    switch (state) {
    case ButtonState::Normal: return {base, rim, label, 0.f, 4.f};
    case ButtonState::Hover: return {Mix(base, Color::white(), 0.18f), rim, label, 0.f, 6.f};
    case ButtonState::Pressed: return {Scaled(base, 0.78f), Scaled(rim, 0.8f), label, 3.f, 1.f};
    case ButtonState::Disabled:
        return {Faded(Mix(base, kGrey, kDisabledGrey), kDisabledAlpha),
                Faded(Mix(rim, kGrey, kDisabledGrey), kDisabledAlpha), Faded(label, kDisabledAlpha), 0.f, 0.f};
    }
    return {base, rim, label, 0.f, 4.f};
}

} // namespace tf::ui
