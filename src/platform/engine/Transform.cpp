/*
 * Stores each pose relative to the parent and derives the world pose on demand. Setters write
 * local values and call Changed, which marks the subtree stale; the next read goes through World,
 * which rebuilds the cached pose after refreshing its stale ancestors. World-space setters convert
 * their input into the parent's space first, so they read the parent's pose. Re-parenting must
 * keep a child's parent pointer and the parent's child list in agreement.
 */
#include "platform/engine/Transform.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SceneStamp.h"

#include <algorithm>

namespace tf {

const Transform::WorldPose& Transform::World() const {
    if (!stale_) return world_;
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        // Refreshing the parent first keeps the rule that Changed relies on: a fresh transform
        // never sits below a stale one.
        const WorldPose& up = parent_->World();
        world_.matrix = up.matrix * local;
        world_.position = up.matrix.MultiplyPoint3x4(localPosition_);
        world_.rotation = (up.rotation * localRotation_).normalized();
        world_.scale = Vector3::Scale(up.scale, localScale_);
    } else {
        world_ = {local, localPosition_, localRotation_, localScale_};
    }
    stale_ = false;
    return world_;
}

void Transform::Changed() {
    if (stale_) return;
    stale_ = true;
    // The stamp moves only on the step from fresh to stale, so ten setter calls between two reads
    // move it once. That is why worldStamp refreshes the pose before it returns the number.
    ++stamp_;
    for (Transform* c : children_) c->Changed();
}

void Transform::SetPosition(const Vector3& p) {
    // With an unrotated, unscaled parent at (10, 0, 0), a world position of (12, 0, 0) is stored
    // as (2, 0, 0).
    localPosition_ = parent_ ? parent_->worldToLocalMatrix().MultiplyPoint3x4(p) : p;
    Changed();
}

void Transform::SetRotation(const Quaternion& q) {
    // Solves parent * local = q for the local rotation.
    localRotation_ = parent_ ? (Quaternion::Inverse(parent_->rotation()) * q).normalized() : q.normalized();
    Changed();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::Translate(const Vector3& delta, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulerDeg, Space space) {
    Quaternion q = Quaternion::Euler(eulerDeg);
    if (space == Space::Self) {
        // A factor on the right turns about the object's own axes; the world case puts it on the
        // left of the world rotation.
        SetLocalRotation(localRotation_ * q);
    } else {
        SetRotation(q * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float angleDeg, Space space) {
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angleDeg, axis));
    } else {
        SetRotation(Quaternion::AngleAxis(angleDeg, axis) * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angleDeg) {
    Quaternion q = Quaternion::AngleAxis(angleDeg, axis);
    // Turns the offset from the point: at (3, 0, 0), half a turn about y through the origin leads
    // to (-3, 0, 0). The same turn is then added to the rotation.
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    Vector3 dir = worldPoint - position();
    // A target at this very position gives no direction, so the rotation is kept.
    if (dir.sqrMagnitude() > 0.f) SetRotation(Quaternion::LookRotation(dir, worldUp));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    Changed();
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // Naming the present parent again changes nothing, so the child also keeps its place among its
    // siblings.
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(this)) return; // would make a cycle
    // A tree whose destruction hooks are running is deleted as it stood when they began.
    if (owner_->beingDestroyed_ || (newParent && newParent->owner_->beingDestroyed_)) {
        Log::Error("Cannot change the parent of '" + owner_->name + "' while its tree is being destroyed");
        return;
    }
    // The world pose is read only when it is to stay: a new child (the usual case) keeps its local one.
    Vector3 p, s;
    Quaternion r;
    if (worldPositionStays) {
        p = position();
        r = rotation();
        s = lossyScale();
    }
    // The world pose has to be read before this, because without the parent link the local values
    // count as world values.
    DetachFromParent();
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(p);
        SetRotation(r);
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
        // Divides per axis: world scale 6 under a parent scale of 2 gives 3. Where the parent's
        // scale is 0 the world value is taken as it is, which avoids dividing by zero.
        localScale_ = {ps.x != 0.f ? s.x / ps.x : s.x, ps.y != 0.f ? s.y / ps.y : s.y, ps.z != 0.f ? s.z / ps.z : s.z};
    }
    // Covers the scale written directly above, and a root that joins a parent with its local pose
    // kept, which nothing before this has marked stale.
    Changed();
    SceneStamp::Move();
    owner_->OnParentChanged();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view name) const {
    for (Transform* c : children_)
        if (c->owner_->name == name) return c;
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // The walk starts at this transform, so a transform counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

} // namespace tf
