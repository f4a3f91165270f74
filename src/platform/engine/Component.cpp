/*
 * Hands out component type ids, counts the live components of each type and switches behaviours on
 * and off. The version moves only when a type gains its first component or loses its last.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneStamp.h"

namespace tf {

ComponentType::Id ComponentType::Next() {
    static Id next = 0;
    return ++next;
}

// Never destroyed: components held by statics are deleted at exit, after it would be.
ComponentType::Population& ComponentType::Live() {
    static Population* const live = new Population;
    return *live;
}

void ComponentType::Attached(Component& component) {
    Population& live = Live();
    const Id id = component.typeId();
    if (id >= live.count.size()) {
        live.count.resize(id + 1, 0);
        live.sample.resize(id + 1, nullptr);
    }
    if (live.count[id]++ == 0) ++live.version;
    if (!live.sample[id]) live.sample[id] = &component;
}

void ComponentType::Detached(const Component& component) {
    Population& live = Live();
    const Id id = component.typeId();
    // The destructor comes here too, so a type id of 0 or a type with no count must return before
    // the count is lowered.
    if (id == 0 || id >= live.count.size() || live.count[id] == 0) return;
    if (--live.count[id] == 0) ++live.version;
    // Cleared so it cannot dangle; it stays null, even with others of the type alive, until the
    // next Attached.
    if (live.sample[id] == &component) live.sample[id] = nullptr;
}

Component::~Component() { ComponentType::Detached(*this); }

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    SceneStamp::Move();
    // On an inactive object only the flag changes, and no callback runs.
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
