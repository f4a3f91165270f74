#pragma once
// ReflectionCameraControl: sits on a reflection camera and reverses back-face culling while it draws, since a
// mirrored view turns the winding of every triangle.
#include "platform/engine/Script.h"

namespace tf {

class ReflectionCameraControl : public Script {
protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace tf
