#pragma once
// Numbered children of screen objects (lock overlays, offer parts), reached without crashing on a missing one.
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace tf {

// Child index of parent; nullptr when parent is gone or has no such child.
inline SceneObject* ChildOf(SceneObject* parent, int index) {
    Transform* child = parent ? parent->transform().GetChild(index) : nullptr;
    return child ? child->gameObject() : nullptr;
}
inline SceneObject* ChildOf(const Ref<SceneObject>& parent, int index) { return ChildOf(parent.get(), index); }

// Shows or hides child index of parent when there is one.
inline void SetChildShown(SceneObject* parent, int index, bool shown) {
    if (SceneObject* child = ChildOf(parent, index)) child->SetActive(shown);
}
inline void SetChildShown(const Ref<SceneObject>& parent, int index, bool shown) {
    SetChildShown(parent.get(), index, shown);
}

} // namespace tf
