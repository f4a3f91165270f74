#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneStamp.h"

namespace tf {

ComponentType::Id ComponentType::Next() {
    static Id next = 0;
    return ++next;
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    SceneStamp::Move();
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    if (enabled) {
        engine().ActivateComponent(*this);
    } else if (enableCalled_) {
        enableCalled_ = false;
        engine().runListStale_ = true;
        OnDisable();
    }
}

} // namespace tf
