#include "mission/TargetPointer.h"

#include "mission/GuideTarget.h"
#include "platform/engine/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <string>
#include <utility>

namespace tf {
namespace {

constexpr float kW = ui::Canvas::kReferenceWidth;
constexpr float kH = ui::Canvas::kReferenceHeight;
// Reference pixels the marker hangs above a close target.
constexpr float kCloseLift = 40.f;

// Centres a widget of its current size on p (reference pixels) wherever the interface scale moves it.
void CentreOn(ui::Widget& w, const Vector2& p) {
    const Vector2 size = w.sizeDelta;
    w.SetRect(p.x - size.x * 0.5f, p.y - size.y * 0.5f, size.x, size.y);
    // The scale grows a widget about a point that depends on where it is: two corrections settle it.
    for (int i = 0; i < 2; ++i) {
        const ui::Rect r = w.ScreenRect();
        w.anchoredPosition = w.anchoredPosition + Vector2{p.x - (r.x + r.width * 0.5f), p.y - (r.y + r.height * 0.5f)};
    }
}

// Where along the way from a to b (0..1) it first enters r, or 1 when it does not; a inside r counts as clear.
float EntryAlong(const Vector2& a, const Vector2& b, const ui::Rect& r) {
    float enter = 0.f, leave = 1.f;
    const float from[2] = {a.x, a.y}, step[2] = {b.x - a.x, b.y - a.y};
    const float lo[2] = {r.x, r.y}, hi[2] = {r.x + r.width, r.y + r.height};
    for (int axis = 0; axis < 2; ++axis) {
        if (Mathf::Abs(step[axis]) < 1e-6f) {
            if (from[axis] < lo[axis] || from[axis] > hi[axis]) return 1.f;
            continue;
        }
        float t0 = (lo[axis] - from[axis]) / step[axis], t1 = (hi[axis] - from[axis]) / step[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = Mathf::Max(enter, t0);
        leave = Mathf::Min(leave, t1);
    }
    return enter <= leave && enter > 0.f ? enter : 1.f;
}

void Show(ui::Widget* w, bool shown) {
    if (w && w->gameObject()->activeSelf() != shown) w->gameObject()->SetActive(shown);
}

} // namespace

PointerPlacement PlacePointer(const Camera& camera, const Vector3& target, float margin, float bottomMargin,
                              std::span<const ui::Rect> keepOut, float clearance) {
    if (bottomMargin < 0.f) bottomMargin = margin;
    PointerPlacement p;
    const Vector3 v = camera.WorldToViewportPoint(target);
    const Vector2 onCanvas{v.x * kW, (1.f - v.y) * kH};
    if (v.z > camera.nearClipPlane && onCanvas.x >= margin && onCanvas.x <= kW - margin && onCanvas.y >= margin &&
        onCanvas.y <= kH - margin) {
        p.onScreen = true;
        p.at = onCanvas;
        p.angle = 180.f;
        return p;
    }
    // In camera space (x right, y up, looking down -z) the way to the target reads the same in front of the
    // camera and behind it, where the projection would mirror it.
    const Vector3 c = camera.worldToCameraMatrix().MultiplyPoint3x4(target);
    Vector2 dir{c.x, -c.y};
    // Behind the camera the arrow keeps to the lower half of the screen: the way lies back there.
    if (c.z > 0.f) dir.y = Mathf::Abs(dir.y);
    if (dir.x * dir.x + dir.y * dir.y < 1e-8f) dir = {0.f, 1.f};
    const Vector2 centre{kW * 0.5f, kH * 0.5f};
    // Out from the middle of the screen to the edge of the area the pointer keeps to.
    const float sx = Mathf::Abs(dir.x) > 1e-6f ? ((dir.x > 0.f ? kW - margin : margin) - centre.x) / dir.x : 1e9f;
    const float sy = Mathf::Abs(dir.y) > 1e-6f ? ((dir.y > 0.f ? kH - bottomMargin : margin) - centre.y) / dir.y : 1e9f;
    const Vector2 edge = centre + dir * Mathf::Min(sx, sy);
    float along = 1.f;
    for (const ui::Rect& r : keepOut) {
        const ui::Rect grown{r.x - clearance, r.y - clearance, r.width + 2.f * clearance, r.height + 2.f * clearance};
        along = Mathf::Min(along, EntryAlong(centre, edge, grown));
    }
    p.at = centre + (edge - centre) * along;
    const float degrees = std::atan2(dir.x, -dir.y) * Mathf::Rad2Deg;
    p.angle = degrees < 0.f ? degrees + 360.f : degrees;
    return p;
}

SceneObject* TargetPointer::From() const { return GuidedVehicle(engine(), vehicle); }

void TargetPointer::Hide() {
    Show(marker.get(), false);
    Show(arrow.get(), false);
    Show(distance.get(), false);
    Show(distanceBack.get(), false);
}

void TargetPointer::LateUpdate() {
    const Camera* camera = Camera::main();
    Vector3 target;
    if (!camera || !GuideTarget(target, From())) {
        Hide();
        return;
    }
    std::vector<ui::Rect> keepOut;
    for (const Ref<ui::Widget>& w : keepClear)
        if (const ui::Widget* part = w.get(); part && part->gameObject()->activeInHierarchy())
            keepOut.push_back(part->ScreenRect());
    // The arrow and the distance tag, which sits on its way in towards the middle, both stay clear.
    float half = arrow ? Mathf::Max(arrow->sizeDelta.x, arrow->sizeDelta.y) * 0.5f : 0.f;
    if (const ui::Widget* tag = distanceBack ? static_cast<const ui::Widget*>(distanceBack.get()) : distance.get())
        half = Mathf::Max(half, Mathf::Max(tag->sizeDelta.x, tag->sizeDelta.y) * 0.5f);
    const float clearance = half + 8.f;
    placement_ = PlacePointer(*camera, target + Vector3{0.f, lift, 0.f}, margin, bottomMargin, keepOut, clearance);
    // Close by, the point above the target leaves the top of the screen while the target itself is in view:
    // the marker then hangs just above the target. Off screen, the arrow points at the target itself.
    if (!placement_.onScreen) {
        placement_ = PlacePointer(*camera, target, margin, bottomMargin, keepOut, clearance);
        if (placement_.onScreen) placement_.at.y = Mathf::Max(margin, placement_.at.y - kCloseLift);
    }
    ui::Image* shown = placement_.onScreen ? marker.get() : arrow.get();
    Show(marker.get(), placement_.onScreen);
    Show(arrow.get(), !placement_.onScreen);
    if (shown) {
        CentreOn(*shown, placement_.at);
        shown->rotation = placement_.angle;
    }
    ui::Text* label = distance.get();
    if (!label) return;
    const SceneObject* from = From();
    const Vector3 origin = from ? from->transform().position() : camera->transform().position();
    const float metres = Vector3{target.x - origin.x, 0.f, target.z - origin.z}.magnitude();
    label->text = std::to_string(static_cast<int>(std::lround(metres))) + " m";
    // Beside the pointer, towards the middle of the screen so it never leaves the canvas.
    const float a = placement_.angle * Mathf::Deg2Rad;
    const Vector2 away{std::sin(a), -std::cos(a)};
    const float gap = shown ? Mathf::Max(shown->sizeDelta.x, shown->sizeDelta.y) * 0.5f + 22.f : 0.f;
    ui::Widget* tag = distanceBack ? static_cast<ui::Widget*>(distanceBack.get()) : label;
    CentreOn(*tag, placement_.at - away * gap);
    Show(label, true);
    Show(tag, true);
}

} // namespace tf
