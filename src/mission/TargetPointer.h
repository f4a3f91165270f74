#pragma once
// TargetPointer: the HUD's pointer to where the guide sends the player. On screen, a marker hangs over the
// target, drawn over the scene so buildings never hide it; off screen (also behind the camera), an arrow at
// the screen's edge points the way. Both carry the distance from the vehicle in metres.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Rect.h"

#include <span>
#include <vector>

namespace tf {

class Camera;
namespace ui {
class Image;
class Text;
class Widget;
} // namespace ui

// Where the pointer goes for a target seen through a camera, in reference canvas pixels (origin top-left,
// y down). angle is degrees clockwise from straight up: the way the arrow points (180 for the marker, which
// points down at the target).
struct PointerPlacement {
    bool onScreen = false;
    Vector2 at;
    float angle = 0.f;
};

// margin: how far from the canvas edges, reference pixels, the pointer stays (an on-screen target closer to
// an edge than that counts as off screen); bottomMargin, when not negative, replaces it at the bottom edge for
// the edge arrow, which then keeps clear of what the HUD has there. keepOut: areas (reference pixels) the edge
// arrow stays out of, with clearance pixels to spare: it moves in from the edge along its own way until clear.
PointerPlacement PlacePointer(const Camera& camera, const Vector3& target, float margin, float bottomMargin = -1.f,
                              std::span<const ui::Rect> keepOut = {}, float clearance = 0.f);

class TargetPointer : public Script {
public:
    Ref<ui::Image> marker;       // over a target on screen
    Ref<ui::Image> arrow;        // at the edge for a target off screen
    Ref<ui::Text> distance;      // "42 m", beside whichever is shown
    Ref<ui::Image> distanceBack; // the tag behind the distance, holding it; moved in its place when set
    // Distances are measured from it; the guide's selected vehicle, else the object tagged "Player", when empty.
    Ref<SceneObject> vehicle;
    // Metres above the target's ground point that the marker hangs.
    float lift = 6.5f;
    // Reference pixels kept clear at the canvas edges.
    float margin = 56.f;
    // At the bottom the pointer keeps above the drive buttons and the speedometer.
    float bottomMargin = 200.f;
    // HUD parts at the edges the arrow and its distance never cover (the map's corner, the drive buttons).
    std::vector<Ref<ui::Widget>> keepClear;

    // What the last update showed, for the HUD's readers.
    const PointerPlacement& placement() const { return placement_; }

protected:
    void LateUpdate() override;

private:
    SceneObject* From() const;
    void Hide();

    PointerPlacement placement_;
};

} // namespace tf
