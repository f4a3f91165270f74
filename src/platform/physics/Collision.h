#pragma once
// Collision: what a script's OnCollisionEnter learns about the other side of a new contact.
#include "platform/math/Vector3.h"

namespace tf {

class Collider;
class Rigidbody;
class SceneObject;

struct Collision {
    SceneObject* gameObject = nullptr; // the other side: its rigid body's object, else its collider's object
    Collider* collider = nullptr;      // the other collider
    Rigidbody* rigidbody = nullptr;    // the other rigid body, nullptr for a static collider
    Vector3 point;                     // a world contact point
    Vector3 normal;                    // contact normal, pointing from the other side towards the receiver
    Vector3 relativeVelocity;          // receiver's velocity minus the other's, just before the contact
};

} // namespace tf
