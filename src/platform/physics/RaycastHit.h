#pragma once
// RaycastHit: where a ray or sphere cast met a collider.
#include "platform/math/Vector3.h"

namespace tf {

class Collider;

struct RaycastHit {
    Vector3 point;        // world point of contact
    Vector3 normal;       // surface normal there, facing the cast
    float distance = 0.f; // how far the ray (or sphere centre) travelled
    Collider* collider = nullptr;
};

} // namespace tf
