/*
 * Draws the interface into an ImGui draw list. Draw makes a Painter for the window's size, walks
 * the object tree of each active canvas in list order and adds the toast last, so it covers the
 * rest. Within a tree an object's own widgets come first, then its slider, then its children, so
 * later ones paint over earlier ones. Rectangles come from the widgets in reference pixels and are
 * scaled here, while hover, press and drag looks are read from UiInputModule, which may be absent.
 */
#include "platform/ui/UiRenderer.h"

#include "platform/engine/Engine.h"
#include "platform/render/GlTexture.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImGuiDraw.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toast.h"
#include "platform/ui/UiInputModule.h"

#include <algorithm>

namespace tf::ui {
namespace {

// How a button's look is tinted in each state.
constexpr float kHoverTint = 0.9f;
constexpr float kPressedTint = 0.7f;
constexpr float kDisabledTint = 0.75f;
constexpr float kDisabledAlpha = 0.5f;

// A null texture gives the empty id, which ui::DrawImage takes as a request for a flat rectangle.
// The GL name is widened to pointer size before the cast.
ImTextureID TextureId(const Texture* tex) {
    if (!tex) return ImTextureID{};
    const unsigned id = gl::GlTexture::Get(*tex);
    return reinterpret_cast<ImTextureID>(static_cast<intptr_t>(id));
}

// Alpha is left alone, so a darker tint does not make the widget more transparent.
Color Tint(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// Lives for one Draw call and owns nothing it refers to. sx and sy turn reference units into
// window pixels, each axis on its own: a 1920 x 1080 window gives 1.5 for both, and a window of
// another shape stretches the rectangles.
struct Painter {
    ImDrawList& list;
    ImFont& font;
    float sx, sy;
    const UiInputModule* input;

    ImVec2 P(float x, float y) const { return {x * sx, y * sy}; }

    // Looks for a button on the widget's own object only, so child graphics keep their colour. A
    // white widget on a button that is not interactable becomes 0.75 grey at alpha 0.5. The
    // pressed look needs the mouse's press and hover on the same button, so dragging off the
    // button removes it.
    Color ButtonTint(const SceneObject& o, Color c) const {
        const Button* b = o.GetComponent<Button>();
        if (!b || !b->enabled()) return c;
        if (!b->interactable) {
            c = Tint(c, kDisabledTint);
            c.a *= kDisabledAlpha;
            return c;
        }
        if (input && input->pressed() == b && input->hovered() == b) return Tint(c, kPressedTint);
        if (input && input->hovered() == b) return Tint(c, kHoverTint);
        return c;
    }

    void DrawImage(const Image& img, const SceneObject& o) const {
        const Rect r = img.ScreenRect();
        const ImU32 col = ToImColor(ButtonTint(o, img.color));
        // A texture set directly wins over a sprite name. With neither, the image is a flat
        // rectangle in its colour.
        std::shared_ptr<Texture> tex = img.texture ? img.texture : (img.sprite.empty() ? nullptr : SpriteLibrary::Find(img.sprite));
        const ImTextureID id = TextureId(tex.get());
        const ImVec2 lo = P(r.x, r.y), hi = P(r.x + r.width, r.y + r.height);
        // GL textures keep their bottom row at v = 0.
        const ImVec2 uv0{0.f, 1.f}, uv1{1.f, 0.f};
        if (img.type == Image::Type::Simple) {
            ui::DrawImage(list, id, lo, hi, uv0, uv1, col);
            return;
        }
        const float f = img.fillAmount();
        switch (img.fillMethod) {
        case Image::FillMethod::Horizontal:
            // Rectangle and texture are cut by the same share, so the picture is uncovered and not
            // squeezed: at f = 0.25 a 200 pixel wide image shows its left 50 pixels with u from 0
            // to 0.25.
            if (f > 0.f) ui::DrawImage(list, id, lo, {lo.x + (hi.x - lo.x) * f, hi.y}, uv0, {f, 0.f}, col);
            break;
        case Image::FillMethod::Vertical:
            // Fills from the bottom up. Between y = 100 and 300, f = 0.25 puts the top edge at 250
            // with v = 0.25, falling to v = 0 at the bottom.
            if (f > 0.f) ui::DrawImage(list, id, {lo.x, hi.y - (hi.y - lo.y) * f}, hi, {0.f, f}, uv1, col);
            break;
        case Image::FillMethod::Radial360:
            DrawRadialFill(list, id, lo, hi, uv0, uv1, col, f);
            break;
        }
    }

    void DrawRaw(const RawImage& img, const SceneObject& o) const {
        // Unlike DrawImage, a raw image with no texture draws nothing.
        if (!img.texture) return;
        const Rect r = img.ScreenRect();
        const Rect& uv = img.uvRect;
        ui::DrawImage(list, TextureId(img.texture.get()), P(r.x, r.y), P(r.x + r.width, r.y + r.height),
                      {uv.x, uv.y + uv.height}, {uv.x + uv.width, uv.y}, ToImColor(ButtonTint(o, img.color)));
    }

    void DrawText(const Text& t) const {
        const Rect r = t.ScreenRect();
        // The smaller axis scale is used so letters keep their shape in a stretched window: font
        // size 20 with scales 1.5 and 1.2 gives 24 at interface scale 1.
        const float size = static_cast<float>(t.fontSize) * t.uiScale() * std::min(sx, sy);
        DrawTextInRect(list, font, size, P(r.x, r.y), P(r.x + r.width, r.y + r.height), ToImColor(t.color),
                       StripRichText(t.text), t.alignment);
    }

    void DrawSlider(const Slider& s, const Widget& w) const {
        const Rect r = w.ScreenRect();
        const ImVec2 lo = P(r.x, r.y), hi = P(r.x + r.width, r.y + r.height);
        const float midY = (lo.y + hi.y) * 0.5f, h = hi.y - lo.y;
        const float alpha = s.interactable ? 1.f : kDisabledAlpha;
        const float x = lo.x + (hi.x - lo.x) * s.normalizedValue();
        // Half the track's thickness, as it is drawn this far above and below midY. A 40 pixel
        // high slider gets 7.2, so a bar 14.4 pixels high.
        const float track = std::max(h * 0.18f, 2.f);
        list.AddRectFilled({lo.x, midY - track}, {hi.x, midY + track}, ToImColor({0.1f, 0.1f, 0.1f, 0.6f * alpha}), track);
        list.AddRectFilled({lo.x, midY - track}, {x, midY + track}, ToImColor({0.35f, 0.75f, 0.25f, alpha}), track);
        // dragging() without an argument asks about the mouse, so the knob grows for a mouse drag
        // and not for a finger's.
        const bool held = input && input->dragging() == &s;
        list.AddCircleFilled({x, midY}, std::max(h * (held ? 0.5f : 0.42f), 4.f), ToImColor({1.f, 1.f, 1.f, alpha}));
    }

    void DrawTree(const SceneObject& o) const {
        // An inactive object hides its whole subtree, whereas a disabled widget below skips only
        // itself and the children are still drawn.
        if (!o.activeInHierarchy()) return;
        for (const Widget* w : o.GetComponents<Widget>()) {
            if (!w->enabled()) continue;
            if (auto* img = dynamic_cast<const Image*>(w)) DrawImage(*img, o);
            else if (auto* raw = dynamic_cast<const RawImage*>(w)) DrawRaw(*raw, o);
            else if (auto* text = dynamic_cast<const Text*>(w)) DrawText(*text);
        }
        // The slider has no rectangle of its own and borrows that of the widget on the same
        // object. Without one it is not drawn.
        if (const Slider* s = o.GetComponent<Slider>(); s && s->enabled())
            if (const Widget* w = o.GetComponent<Widget>()) DrawSlider(*s, *w);
        for (const Transform* child : o.transform().children()) DrawTree(*child->gameObject());
    }

    void DrawToast(const ToastMessage& m) const {
        const float size = 26.f * Screen::uiScale() * std::min(sx, sy);
        // Markup is stripped before measuring, so the box fits the characters that are really
        // drawn.
        const std::string text = StripRichText(m.text);
        const ImVec2 textSize = font.CalcTextSizeA(size, FLT_MAX, 0.f, text.c_str());
        // The box is centred on this point and grows evenly around it with the text.
        const ImVec2 centre = P(Canvas::kReferenceWidth * 0.5f, Canvas::kReferenceHeight * 0.85f);
        const ImVec2 pad{size * 0.8f, size * 0.45f};
        const ImVec2 lo{centre.x - textSize.x * 0.5f - pad.x, centre.y - textSize.y * 0.5f - pad.y};
        const ImVec2 hi{centre.x + textSize.x * 0.5f + pad.x, centre.y + textSize.y * 0.5f + pad.y};
        list.AddRectFilled(lo, hi, ToImColor({0.f, 0.f, 0.f, 0.75f}), size * 0.6f);
        list.AddText(&font, size, {lo.x + pad.x, lo.y + pad.y}, IM_COL32_WHITE, text.c_str());
    }
};

} // namespace

void UiRenderer::Draw(ImDrawList& list, float width, float height) {
    const Painter painter{list, font_, width / Canvas::kReferenceWidth, height / Canvas::kReferenceHeight,
                          engine_.GetModule<UiInputModule>()};
    for (const Canvas* canvas : Canvas::ActiveCanvases(engine_)) painter.DrawTree(*canvas->gameObject());
    // current() is null while no message is showing.
    if (const Toast* toast = engine_.GetModule<Toast>(); toast && toast->current()) painter.DrawToast(*toast->current());
}

} // namespace tf::ui
