/*
 * Paints the interface for one frame into a given ImGui draw list: the active canvases, then the
 * focus ring, then the current toast, each over what came before. A Painter built for the call
 * holds the scale from reference pixels to window pixels and walks each canvas from parent to
 * child. On the way down a Carry hands a button's sinking and fading to what it holds. Modal
 * objects are set aside during that walk and painted once the rest of their canvas is done.
 */
#include "platform/ui/detail/UiRenderer.h"

#include "platform/art/Palette.h"
#include "platform/engine/Engine.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/render/detail/GlTexture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/Text.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Toast.h"
#include "platform/ui/UiFocusModule.h"
#include "platform/ui/UiInputModule.h"
#include "platform/ui/detail/ImGuiDraw.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tf::ui {
namespace {

// Layers of a soft shadow: each a little larger and fainter.
constexpr int kShadowLayers = 4;
// A bevel: the top half of a button's face is lit this much.
constexpr float kBevelLight = 0.14f;

ImTextureID TextureId(const Texture* tex) {
    // Id 0 stands for no texture, and the drawing helpers then fill with plain colour.
    if (!tex) return ImTextureID{};
    const unsigned id = gl::GlTexture::Get(*tex);
    return reinterpret_cast<ImTextureID>(static_cast<intptr_t>(id));
}

// Multiplies the alpha instead of replacing it, so nested fades compound: 0.5 within 0.5 gives
// 0.25.
Color WithAlpha(Color c, float a) {
    c.a *= a;
    return c;
}

// What a widget passes on to what it holds: a pressed button's caption sinks with it, a disabled one's fades.
struct Carry {
    // In reference pixels: it is added to a widget's y before the scaling to the window.
    float dy = 0.f;
    float alpha = 1.f;
};

struct Painter {
    ImDrawList& list;
    ImFont& body;
    ImFont& title;
    // Window pixels per reference pixel, kept for each axis because the window's proportions may
    // differ from the canvas's.
    float sx, sy;
    float width, height;
    // May be null when the engine has no such module, so test it before use.
    const UiInputModule* input;

    // Positions stretch with each axis, so a widget keeps its relative place in a window of any
    // shape.
    ImVec2 P(float x, float y) const { return {x * sx, y * sy}; }
    // Lengths such as radii and outlines take the smaller scale to stay even in both directions:
    // 10 at widget scale 1 with sx 1.5 and sy 1.2 gives 12.
    float Px(float v, float widgetScale) const { return v * widgetScale * std::min(sx, sy); }

    void SoftShadow(ImVec2 lo, ImVec2 hi, float reach, float radius, float dy) const {
        const Color shadow = MenuPalette::shadow;
        // Goes from the largest layer to the smallest, each with a quarter of the shadow's alpha,
        // so the overlap is darkest near the shape. A reach of 8 puts the edges 4, 3, 2 and 1
        // pixels outside it.
        for (int i = kShadowLayers; i >= 1; --i) {
            const float grow = reach * static_cast<float>(i) / kShadowLayers;
            list.AddRectFilled({lo.x - grow * 0.5f, lo.y - grow * 0.5f + dy},
                               {hi.x + grow * 0.5f, hi.y + grow * 0.5f + dy},
                               ToImColor(WithAlpha(shadow, 1.f / kShadowLayers)), radius + grow);
        }
    }

    void Fill(ImTextureID id, ImVec2 lo, ImVec2 hi, ImU32 col, float radius) const {
        // GL textures keep their bottom row at v = 0.
        if (id) list.AddImageRounded(id, lo, hi, {0.f, 1.f}, {1.f, 0.f}, col, radius);
        else list.AddRectFilled(lo, hi, col, radius);
    }

    void DrawPanel(ImTextureID id, ImVec2 lo, ImVec2 hi, Color color, float s) const {
        const float radius = Px(kCornerRadius, s);
        // The shadow also lies beneath the panel itself and would show through a translucent one,
        // so a panel that is fading goes without.
        if (color.a >= 0.99f) SoftShadow(lo, hi, Px(kPanelShadow, s), radius, Px(kPanelShadow * 0.4f, s));
        Fill(id, lo, hi, ToImColor(color), radius);
        list.AddRect(lo, hi, ToImColor(WithAlpha(MenuPalette::outline, color.a)), radius, 0, Px(kOutlineWidth, s));
    }

    void DrawButtonFace(ImTextureID id, ImVec2 lo, ImVec2 hi, const ButtonLook& look, float s) const {
        const float radius = Px(kCornerRadius * 0.8f, s);
        // Moving both edges before anything is drawn makes the slab, face, bevel and outline sink
        // together.
        const float sink = Px(look.sink, s);
        lo.y += sink;
        hi.y += sink;
        // The slab is the same shape moved down and drawn first, so the face covers all of it but
        // a strip along the bottom.
        if (look.shadow > 0.f)
            list.AddRectFilled({lo.x, lo.y + Px(look.shadow, s)}, {hi.x, hi.y + Px(look.shadow, s)},
                               ToImColor(WithAlpha(look.rim, 0.9f)), radius);
        Fill(id, lo, hi, ToImColor(look.face), radius);
        // The highlight is inset by 3 and ends at half the face's height; scaling by the face's
        // alpha lets it fade along with the face.
        list.AddRectFilled({lo.x + Px(3.f, s), lo.y + Px(3.f, s)}, {hi.x - Px(3.f, s), (lo.y + hi.y) * 0.5f},
                           ToImColor(WithAlpha(Color::white(), kBevelLight * look.face.a)), radius * 0.8f,
                           ImDrawFlags_RoundCornersTop);
        list.AddRect(lo, hi, ToImColor(look.rim), radius, 0, Px(kOutlineWidth, s));
    }

    // Draws the image; a button's look gives what its children carry.
    Carry DrawImage(const Image& img, const SceneObject& o, Carry carry) const {
        Rect r = img.ScreenRect();
        r.y += carry.dy;
        // A texture set directly wins over a sprite name; with neither, the image is a plain
        // coloured shape.
        std::shared_ptr<Texture> tex =
            img.texture ? img.texture : (img.sprite.empty() ? nullptr : SpriteLibrary::Find(img.sprite));
        const ImTextureID id = TextureId(tex.get());
        const ImVec2 lo = P(r.x, r.y), hi = P(r.x + r.width, r.y + r.height);
        const float s = img.uiScale();
        const Button* button = o.GetComponent<Button>();
        // A disabled Button component counts as none, so the image is then drawn by its frame
        // alone.
        const bool isButton = button && button->enabled();
        const Color color = WithAlpha(img.color, carry.alpha);
        if (isButton) {
            const ButtonLook look = LookOf(color, StateOf(*button, input), Color::white());
            if (img.frame == Frame::Button) DrawButtonFace(id, lo, hi, look, s);
            else if (img.frame == Frame::Flat)
                ui::DrawImage(list, id, lo, hi, {0.f, 1.f}, {1.f, 0.f}, ToImColor(look.face));
            else Fill(id, lo, hi, ToImColor(look.face), Px(kCornerRadius * 0.8f, s));
            // The sink is passed on in reference pixels, so it takes the widget's scale but not
            // the window's: a sink of 4 at scale 1.5 moves the children by 6. Adding and
            // multiplying keep what outer buttons already handed down.
            return {carry.dy + look.sink * s, carry.alpha * look.label.a};
        }
        if (img.frame == Frame::Panel) {
            DrawPanel(id, lo, hi, color, s);
            return carry;
        }
        if (img.frame == Frame::Rounded) {
            Fill(id, lo, hi, ToImColor(color), Px(kCornerRadius * 0.8f, s));
            return carry;
        }
        // With no enabled button behind it, the button frame is just a look: it uses the normal
        // state and hands the carry on unchanged.
        if (img.frame == Frame::Button) {
            DrawButtonFace(id, lo, hi, LookOf(color, ButtonState::Normal, Color::white()), s);
            return carry;
        }
        // The track spans the full rectangle and must come first, so that the filled share lies
        // over it.
        if (img.type == Image::Type::Filled && img.track.a > 0.f)
            list.AddRectFilled(lo, hi, ToImColor(WithAlpha(img.track, carry.alpha)));
        DrawFlat(img, r, id, lo, hi, ToImColor(color));
        return carry;
    }

    // r: the image's rectangle in reference pixels; lo, hi: the same in window pixels.
    void DrawFlat(const Image& img, const Rect& r, ImTextureID id, ImVec2 lo, ImVec2 hi, ImU32 col) const {
        const ImVec2 uv0{0.f, 1.f}, uv1{1.f, 0.f};
        // Rotation is applied to this type alone; the filled types below ignore it.
        if (img.type == Image::Type::Simple) {
            if (img.rotation != 0.f) DrawRotated(id, lo, hi, col, img.rotation);
            else ui::DrawImage(list, id, lo, hi, uv0, uv1, col);
            return;
        }
        if (img.fillMethod == Image::FillMethod::Radial360) {
            DrawRadialFill(list, id, lo, hi, uv0, uv1, col, img.fillAmount());
            return;
        }
        // Works in reference pixels, which is why r is passed beside lo and hi; the part it
        // returns still has to go through P. Its v1 goes to the top corner because v runs upwards.
        const Image::LinearPart part = img.LinearFill(r);
        // An empty share has nothing to draw.
        if (part.rect.width <= 0.f || part.rect.height <= 0.f) return;
        ui::DrawImage(list, id, P(part.rect.x, part.rect.y),
                      P(part.rect.x + part.rect.width, part.rect.y + part.rect.height), {part.u0, part.v1},
                      {part.u1, part.v0}, col);
    }

    // The whole image turned about its centre, degrees clockwise on screen.
    void DrawRotated(ImTextureID id, const ImVec2& lo, const ImVec2& hi, ImU32 col, float degrees) const {
        // With y pointing down, a positive angle turns clockwise: at 90 degrees c is 0 and s is 1,
        // so the point (hw, 0) on the right moves to (0, hw), below the centre.
        const float a = degrees * 3.14159265f / 180.f, c = std::cos(a), s = std::sin(a);
        const ImVec2 centre{(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f};
        const float hw = (hi.x - lo.x) * 0.5f, hh = (hi.y - lo.y) * 0.5f;
        const auto at = [&](float x, float y) { return ImVec2{centre.x + x * c - y * s, centre.y + x * s + y * c}; };
        // Top left, top right, bottom right, bottom left; the texture coordinates given to
        // AddImageQuad follow the same order.
        const ImVec2 p[4] = {at(-hw, -hh), at(hw, -hh), at(hw, hh), at(-hw, hh)};
        if (!id) {
            list.AddQuadFilled(p[0], p[1], p[2], p[3], col);
            return;
        }
        // GL textures keep their bottom row at v = 0.
        list.AddImageQuad(id, p[0], p[1], p[2], p[3], {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}, {0.f, 0.f}, col);
    }

    void DrawRaw(const RawImage& img, const SceneObject& o, Carry carry) const {
        // Unlike an Image, a raw image without a texture draws nothing rather than a flat
        // rectangle.
        if (!img.texture) return;
        Rect r = img.ScreenRect();
        r.y += carry.dy;
        // The rectangle's y is its lower edge in the texture, so the top-left corner takes y +
        // height. A height of 0.5 from y 0 shows the lower half.
        const Rect& uv = img.uvRect;
        Color color = WithAlpha(img.color, carry.alpha);
        // A button on a raw image changes only its tint; no carry is returned, so its children
        // neither sink nor fade with it.
        if (const Button* b = o.GetComponent<Button>(); b && b->enabled())
            color = LookOf(color, StateOf(*b, input), Color::white()).face;
        ui::DrawImage(list, TextureId(img.texture.get()), P(r.x, r.y), P(r.x + r.width, r.y + r.height),
                      {uv.x, uv.y + uv.height}, {uv.x + uv.width, uv.y}, ToImColor(color));
    }

    void DrawText(const Text& t, Carry carry) const {
        Rect r = t.ScreenRect();
        r.y += carry.dy;
        ImFont& font = t.face == TextFace::Title ? title : body;
        // Uses the smaller window scale, so glyphs keep their proportions when sx and sy differ.
        const float size = static_cast<float>(t.fontSize) * t.uiScale() * std::min(sx, sy);
        std::string text = StripRichText(t.text);
        // The icon is a glyph of the same string, so it is measured, wrapped and aligned with the
        // caption; the two spaces are left out when there is no caption.
        if (t.icon != Icon::None) text = IconText(t.icon) + (text.empty() ? "" : "  ") + text;
        const ImVec2 lo = P(r.x, r.y), hi = P(r.x + r.width, r.y + r.height);
        const Color color = WithAlpha(t.color, carry.alpha);
        if (t.face == TextFace::Title) {
            // The title's shadow is a copy moved right and down by a twentieth of the size, at
            // least a pixel: 2 at size 40.
            const float d = std::max(size * 0.05f, 1.f);
            DrawTextInRect(list, font, size, {lo.x + d, lo.y + d}, {hi.x + d, hi.y + d},
                           ToImColor(WithAlpha(MenuPalette::shadow, color.a * 2.f)), text, t.alignment);
        }
        if (t.outlined) {
            const float d = std::max(size * 0.06f, 1.f);
            const ImU32 rim = ToImColor(WithAlpha(MenuPalette::rim, color.a * MenuPalette::rim.a));
            // The rim is built from five shifted copies, one to each side and one diagonally down
            // and right; at size 50 they are 3 pixels off. The real text must follow, as it covers
            // their middle.
            for (const ImVec2 o : {ImVec2{-d, 0.f}, ImVec2{d, 0.f}, ImVec2{0.f, -d}, ImVec2{0.f, d}, ImVec2{d, d}})
                DrawTextInRect(list, font, size, {lo.x + o.x, lo.y + o.y}, {hi.x + o.x, hi.y + o.y}, rim, text,
                               t.alignment);
        }
        DrawTextInRect(list, font, size, lo, hi, ToImColor(color), text, t.alignment);
    }

    void DrawSlider(const Slider& s, const Widget& w) const {
        const Rect r = w.ScreenRect();
        const ImVec2 lo = P(r.x, r.y), hi = P(r.x + r.width, r.y + r.height);
        const float midY = (lo.y + hi.y) * 0.5f, h = hi.y - lo.y;
        const float alpha = s.interactable ? 1.f : 0.5f;
        // The knob's centre runs over the full width, so at either end half of the knob lies
        // outside the rectangle.
        const float x = lo.x + (hi.x - lo.x) * s.normalizedValue();
        // This is half the bar's thickness and also its corner radius, which rounds the ends: a
        // height of 50 gives 9, a bar 18 thick.
        const float track = std::max(h * 0.18f, 2.f);
        list.AddRectFilled({lo.x, midY - track}, {hi.x, midY + track}, ToImColor(WithAlpha(MenuPalette::track, alpha)),
                           track);
        list.AddRectFilled({lo.x, midY - track}, {x, midY + track}, ToImColor(WithAlpha(MenuPalette::mark, alpha)),
                           track);
        // The pointer module names the slider being dragged, and comparing addresses picks out
        // this one. The held knob grows, from radius 21 to 25 at a height of 50.
        const bool held = input && input->dragging() == &s;
        const float knob = std::max(h * (held ? 0.5f : 0.42f), 4.f);
        list.AddCircleFilled({x, midY + 2.f}, knob, ToImColor(WithAlpha(MenuPalette::shadow, alpha)));
        list.AddCircleFilled({x, midY}, knob, ToImColor(WithAlpha(MenuPalette::text, alpha)));
        list.AddCircle({x, midY}, knob, ToImColor(WithAlpha(MenuPalette::buttonEdge, alpha)), 0, 2.f);
    }

    // Draws o's tree; a shown dialog is put off into dialogs (when given) to be drawn over the rest of its canvas.
    void DrawTree(const SceneObject& o, Carry carry, std::vector<const SceneObject*>* dialogs) const {
        // An inactive object hides its whole subtree, whereas a disabled widget hides just itself
        // and its children are still visited.
        if (!o.activeInHierarchy()) return;
        // The search for a modal widget runs before anything is painted, so a dialog is put off
        // whole. Returning at the first match also keeps an object with two modal widgets from
        // being queued twice.
        for (const Widget* w : o.GetComponents<Widget>()) {
            if (!w->enabled() || !w->modal) continue;
            if (dialogs) {
                dialogs->push_back(&o);
                return;
            }
            // Reached when dialogs is null, in the second pass: the dimming covers the window and
            // what is already painted, and the dialog follows on top. A modal object nested inside
            // a dialog is drawn in place the same way, because null is passed down.
            list.AddRectFilled({0.f, 0.f}, {width, height}, ToImColor(MenuPalette::overlay));
        }
        for (const Widget* w : o.GetComponents<Widget>()) {
            if (!w->enabled()) continue;
            // The new carry reaches the widgets that come later on this object as well as its
            // children, so component order matters.
            if (auto* img = dynamic_cast<const Image*>(w)) carry = DrawImage(*img, o, carry);
            else if (auto* raw = dynamic_cast<const RawImage*>(w)) DrawRaw(*raw, o, carry);
            else if (auto* text = dynamic_cast<const Text*>(w)) DrawText(*text, carry);
        }
        // A slider is painted over its own object's widgets but under its children, and takes its
        // rectangle from the object's first widget; without one it is not drawn.
        if (const Slider* s = o.GetComponent<Slider>(); s && s->enabled())
            if (const Widget* w = o.GetComponent<Widget>()) DrawSlider(*s, *w);
        // Children come after their parent and so lie on top of it, later siblings over earlier
        // ones. Each gets its own copy of the carry, so one child's button does not move the next.
        for (const Transform* child : o.transform().children()) DrawTree(*child->gameObject(), carry, dialogs);
    }

    void DrawCanvas(const SceneObject& root) const {
        std::vector<const SceneObject*> dialogs;
        DrawTree(root, {}, &dialogs);
        // Dialogs are painted in the order they were met, each with a fresh carry, so a pressed or
        // faded ancestor does not affect them.
        for (const SceneObject* dialog : dialogs) DrawTree(*dialog, {}, nullptr);
    }

    void DrawFocusRing(const Button& button) const {
        const Widget* w = button.GetComponent<Widget>();
        if (!w) return;
        const Rect r = w->ScreenRect();
        const float s = w->uiScale();
        // Stays in reference pixels because it widens the rectangle before P scales it.
        const float gap = kFocusGap * s;
        const ImVec2 lo = P(r.x - gap, r.y - gap), hi = P(r.x + r.width + gap, r.y + r.height + gap);
        const float radius = Px(kCornerRadius, s);
        // Both outlines follow the same path, so the wider one drawn first shows as a thin edge on
        // either side of the brighter ring.
        list.AddRect(lo, hi, ToImColor(MenuPalette::buttonEdge), radius, 0, Px(kFocusWidth + 3.f, s));
        list.AddRect(lo, hi, ToImColor(MenuPalette::text), radius, 0, Px(kFocusWidth, s));
    }

    void DrawToast(const ToastMessage& m) const {
        const float scale = Screen::uiScale();
        const float size = 26.f * scale * std::min(sx, sy);
        const std::string text = StripRichText(m.text);
        // Measured without wrapping, so the box grows sideways with the message and stays on its
        // centre point. At size 26 the padding is 20.8 by 11.7, so text of 200 by 26 gets a box of
        // about 242 by 49.
        const ImVec2 textSize = body.CalcTextSizeA(size, FLT_MAX, 0.f, text.c_str());
        const ImVec2 centre = P(Canvas::kReferenceWidth * 0.5f, Canvas::kReferenceHeight * 0.85f);
        const ImVec2 pad{size * 0.8f, size * 0.45f};
        const ImVec2 lo{centre.x - textSize.x * 0.5f - pad.x, centre.y - textSize.y * 0.5f - pad.y};
        const ImVec2 hi{centre.x + textSize.x * 0.5f + pad.x, centre.y + textSize.y * 0.5f + pad.y};
        DrawPanel(ImTextureID{}, lo, hi, MenuPalette::panel, scale);
        list.AddText(&body, size, {lo.x + pad.x, lo.y + pad.y}, ToImColor(MenuPalette::text), text.c_str());
    }
};

} // namespace

void UiRenderer::Draw(ImDrawList& list, float width, float height) {
    // The values are matched to Painter's fields by position, so a change to the order there must
    // be repeated here.
    const Painter painter{list,
                          body_,
                          title_,
                          width / Canvas::kReferenceWidth,
                          height / Canvas::kReferenceHeight,
                          width,
                          height,
                          engine_.GetModule<UiInputModule>()};
    // A later canvas covers an earlier one, including its dialogs.
    for (const Canvas* canvas : Canvas::ActiveCanvases(engine_)) painter.DrawCanvas(*canvas->gameObject());
    // The focus and toast modules are optional; a missing one, or one with nothing to show, is
    // skipped.
    if (const UiFocusModule* focus = engine_.GetModule<UiFocusModule>())
        if (const Button* b = focus->focused()) painter.DrawFocusRing(*b);
    if (const Toast* toast = engine_.GetModule<Toast>(); toast && toast->current())
        painter.DrawToast(*toast->current());
}

} // namespace tf::ui
