// The interface theme decided headless: a button shows each state visibly apart, the pointer gives the state,
// and every icon is its own glyph of the icon font.
#include "platform/ui/Theme.h"
#include "common/EngineFixture.h"
#include "platform/art/Palette.h"
#include "platform/input/InputModule.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiInputModule.h"

#include <algorithm>
#include <set>

namespace tf::ui {
namespace {

// The weights add up to 1, so white gives 1 when channels run from 0 to 1, and the 0.05 margins
// below are a twentieth of the full range.
float Luma(const Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }
// The spread between the strongest and weakest channel, which is 0 for any grey.
float Saturation(const Color& c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }

TEST(ButtonLookTest, EachStateIsVisiblyApartFromTheNormalLook) {
    const Color base = MenuPalette::button, label = MenuPalette::text;
    const ButtonLook normal = LookOf(base, ButtonState::Normal, label);
    const ButtonLook hover = LookOf(base, ButtonState::Hover, label);
    const ButtonLook pressed = LookOf(base, ButtonState::Pressed, label);
    const ButtonLook disabled = LookOf(base, ButtonState::Disabled, label);

    EXPECT_EQ(normal.face, base);
    EXPECT_GT(normal.shadow, 0.f) << "a button stands off the panel";
    EXPECT_GT(Luma(hover.face), Luma(normal.face) + 0.05f) << "hover lights the face";
    EXPECT_LT(Luma(pressed.face), Luma(normal.face) - 0.05f) << "pressed darkens the face";
    EXPECT_GT(pressed.sink, 0.f);
    EXPECT_LT(pressed.shadow, normal.shadow) << "a pressed button sinks onto its shadow";
    EXPECT_LT(Saturation(disabled.face), Saturation(normal.face) * 0.5f) << "disabled is greyed";
    EXPECT_LT(disabled.face.a, 1.f);
    EXPECT_LT(disabled.label.a, 1.f) << "its label fades with it";
    EXPECT_EQ(disabled.shadow, 0.f);
    // Only the disabled state may change the label colour.
    for (const ButtonLook& live : {normal, hover, pressed}) EXPECT_EQ(live.label, label);
    for (const ButtonLook& look : {normal, hover, pressed, disabled}) {
        EXPECT_LT(Luma(look.rim), Luma(look.face)) << "the rim outlines the face darker";
        // The rim has to fade together with the face, or a disabled button would keep a solid
        // outline.
        EXPECT_EQ(look.rim.a, look.face.a);
    }
}

// Places one button at x 100 to 300 and y 100 to 180, then drives it with a simulated mouse.
class ButtonStateTest : public test::EngineFixture {
protected:
    ButtonStateTest() {
        pointer = &engine->AddModule<UiInputModule>(*engine);
        SceneObject* o = engine->CreateObject("Canvas")->AddComponent<Canvas>()->gameObject()->CreateChild("Play");
        o->AddComponent<Image>()->SetRect(100, 100, 200, 80);
        button = o->AddComponent<Button>();
    }
    // Takes y measured from the top, as the button's rectangle is, and flips it for the input
    // module, which counts from the bottom. On a screen 720 high, y = 130 is passed as 590. The
    // step lets the modules see the new position before the state is read.
    void MoveTo(float x, float y) {
        input().SetMousePosition({x, static_cast<float>(Screen::height()) - y});
        Step();
    }
    // Keeps the button down or up until the next call, so a drag is a Hold(true) followed by
    // moves.
    void Hold(bool down) {
        input().SetMouseButton(0, down);
        Step();
    }
    ButtonState State() const { return StateOf(*button, pointer); }

    UiInputModule* pointer = nullptr;
    Button* button = nullptr;
};

// The order matters, as each step starts from the pointer position and mouse button left by the
// one before. (150, 130) lies on the button and (10, 10) lies off it.
TEST_F(ButtonStateTest, ThePointerMovesAButtonThroughItsStates) {
    MoveTo(10, 10);
    EXPECT_EQ(State(), ButtonState::Normal);
    MoveTo(150, 130);
    EXPECT_EQ(State(), ButtonState::Hover);
    Hold(true);
    EXPECT_EQ(State(), ButtonState::Pressed);
    MoveTo(10, 10); // dragged off while held: no longer pressed
    EXPECT_EQ(State(), ButtonState::Normal);
    MoveTo(150, 130);
    Hold(false);
    EXPECT_EQ(State(), ButtonState::Hover);

    button->interactable = false;
    Step();
    EXPECT_EQ(State(), ButtonState::Disabled);
    // Without a pointer module only interactable counts, so the button reads Normal below although
    // the mouse still rests on it.
    EXPECT_EQ(StateOf(*button, nullptr), ButtonState::Disabled);
    button->interactable = true;
    EXPECT_EQ(StateOf(*button, nullptr), ButtonState::Normal);
}

TEST(IconTest, EveryIconIsItsOwnGlyphOfTheIconFont) {
    std::set<unsigned> seen;
    EXPECT_EQ(IconCodepoint(Icon::None), 0u);
    EXPECT_TRUE(IconText(Icon::None).empty());
    // Walks the enum by number, so its values must run without gaps up to kIconCount - 1.
    for (int i = 1; i < kIconCount; ++i) {
        const auto icon = static_cast<Icon>(i);
        const unsigned c = IconCodepoint(icon);
        SCOPED_TRACE(testing::Message() << "icon " << i);
        EXPECT_GE(c, 0xf000u);
        EXPECT_LT(c, 0xf400u);
        // insert reports false for a codepoint that is already in the set, which exposes a
        // duplicate.
        EXPECT_TRUE(seen.insert(c).second) << "two icons share a glyph";
        const std::string utf8 = IconText(icon);
        ASSERT_EQ(utf8.size(), 3u);
        // Goes through unsigned char because a plain char may be signed, and bytes from 0x80 up
        // would then turn into huge values.
        const auto b = [&](size_t k) { return static_cast<unsigned>(static_cast<unsigned char>(utf8[k])); };
        // Decodes three-byte UTF-8 by joining 4, 6 and 6 payload bits. For 0xF000 the bytes are EF
        // 80 80, and 0xF << 12 gives the codepoint back.
        EXPECT_EQ(((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F), c);
    }
}

} // namespace
} // namespace tf::ui
