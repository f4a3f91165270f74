#pragma once
// ViewVolume: what a camera can see, for skipping objects before they cost a draw: the six planes of its
// view-projection and how far it draws.
#include "platform/math/Bounds.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector4.h"

#include <array>

namespace tf::gl {

class ViewVolume {
public:
    // viewProjection: world to clip space; eye: where distances are measured from; reach: metres drawn.
    ViewVolume(const Matrix4x4& viewProjection, const Vector3& eye, float reach);

    // From clip space to that of the part x .. x + width, y .. y + height of the view (0..1, origin bottom-left)
    // spread over the whole view: put before a view-projection, the volume is narrowed to that part.
    static Matrix4x4 PartOfView(float x, float y, float width, float height);

    // Whether any of box may show: its bounding sphere is within reach and not wholly beyond a plane.
    bool Sees(const Bounds& box) const;
    // Metres from the eye to box's centre (front-to-back ordering).
    float DistanceTo(const Bounds& box) const;

private:
    std::array<Vector4, 6> planes_; // normalised, inside >= 0
    Vector3 eye_;
    float reach_;
};

} // namespace tf::gl
