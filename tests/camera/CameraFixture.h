#pragma once
// Small scenes for the camera scripts: a camera object, pointer and key feeding.
#include "common/EngineFixture.h"

#include <string>

namespace tf::test {

class CameraFixture : public EngineFixture {
protected:
    // The pointer starts in the window, so that the first move counts as movement.
    CameraFixture() { In().SetMousePosition(pointer_); }

    InputModule& In() { return *engine->GetModule<InputModule>(); }
    SceneObject* Object(const std::string& name, const Vector3& at = {}, const Quaternion& rot = {}) {
        SceneObject* o = engine->CreateObject(name);
        o->transform().SetPosition(at);
        o->transform().SetRotation(rot);
        return o;
    }
    // Moves the pointer by dx, dy pixels; the move shows in the next frame.
    void MovePointer(float dx, float dy) {
        pointer_ = {pointer_.x + dx, pointer_.y + dy};
        In().SetMousePosition(pointer_);
    }

    Vector2 pointer_{400.f, 300.f};
};

} // namespace tf::test
