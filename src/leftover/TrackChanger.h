#pragma once
// TrackChanger: scene data beside a track junction: the switch object and the slider value that selects it.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

namespace tf {

// Holds its fields for the scene; it has no behaviour of its own.
class TrackChanger : public Script {
public:
    Ref<SceneObject> trackChangerObject;
    int junctionValue = 0;
};

} // namespace tf
