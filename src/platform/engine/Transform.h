#pragma once
// Position, rotation and scale of a scene object, relative to its parent; ordered children.
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace tf {

class SceneObject;

// Whether a rotation or translation is about the object's own axes or the world's.
enum class Space { Self, World };

class Transform {
public:
    explicit Transform(SceneObject* owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject* gameObject() const { return owner_; }

    // Local pose, relative to the parent.
    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalPosition(const Vector3& p) {
        localPosition_ = p;
        Changed();
    }
    void SetLocalRotation(const Quaternion& q) {
        localRotation_ = q.normalized();
        Changed();
    }
    void SetLocalScale(const Vector3& s) {
        localScale_ = s;
        Changed();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

    // World pose, worked out once and kept until this transform, an ancestor or the parent changes.
    Vector3 position() const { return World().position; }
    Quaternion rotation() const { return World().rotation; }
    Vector3 lossyScale() const { return World().scale; }
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    Matrix4x4 localToWorldMatrix() const { return World().matrix; }
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(const Vector3& p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }

    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& eulerDeg, Space space = Space::Self);
    void Rotate(const Vector3& axis, float angleDeg, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angleDeg);
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up()) { LookAt(target.position(), worldUp); }

    // Hierarchy.
    Transform* parent() const { return parent_; }
    Transform* root();
    // Re-parents; keeps the world pose unless worldPositionStays is false.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    // Child by order; nullptr when the index is out of range.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // Direct child by name, nullptr when none.
    Transform* Find(std::string_view name) const;
    int GetSiblingIndex() const;
    bool IsChildOf(const Transform* ancestor) const;

    // Changes whenever the world pose may have changed since it was last read; equal stamps mean an
    // unchanged pose, so a reader can skip its own work.
    std::uint64_t worldStamp() const {
        World();
        return stamp_;
    }

private:
    friend class SceneObject;
    friend class Engine;
    void DetachFromParent();

    struct WorldPose {
        Matrix4x4 matrix;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    const WorldPose& World() const;
    // Marks the world pose of this subtree stale. A stale transform's descendants are all stale, so the walk
    // stops at one that already is.
    void Changed();

    SceneObject* owner_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable WorldPose world_;
    mutable bool stale_ = true;
    std::uint64_t stamp_ = 1;
};

} // namespace tf
