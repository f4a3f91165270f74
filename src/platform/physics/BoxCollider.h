#pragma once
// BoxCollider: a box of the given size around the collider's centre.
#include "platform/physics/Collider.h"

namespace tf {

class BoxCollider : public Collider {
public:
    // Full size on each local axis, before the object's scale.
    Vector3 size() const { return size_; }
    void SetSize(const Vector3& size);

private:
    std::unique_ptr<detail::BuiltShape> BuildShape(const Vector3& scale) const override;
    Vector3 size_ = Vector3::one();
};

} // namespace tf
