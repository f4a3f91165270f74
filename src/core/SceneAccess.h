#pragma once
// Null-safe and bounds-checked access to what a scene sets on the mission scripts: a missing object or a
// level index outside a per-level list logs one line and is skipped instead of crashing the run.
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Text.h"

#include <string>
#include <string_view>
#include <vector>

namespace tf {

// The entry at index, or nullptr with an error line naming the list when it has none there.
template <class List>
auto EntryAt(List& list, int index, std::string_view listName) -> decltype(list.data()) {
    if (index >= 0 && static_cast<size_t>(index) < list.size()) return list.data() + index;
    Log::Error(std::string(listName) + " has no entry " + std::to_string(index));
    return nullptr;
}

// The live object at index of a list of handles; nullptr when out of range (logged) or gone.
template <class T>
T* ObjectAt(const std::vector<Ref<T>>& list, int index, std::string_view listName) {
    const Ref<T>* entry = EntryAt(list, index, listName);
    return entry ? entry->get() : nullptr;
}

// Child index of parent; nullptr when there is no parent, or (logged) when the parent has no such child.
inline SceneObject* ChildAt(SceneObject* parent, int index) {
    if (!parent) return nullptr;
    if (index >= 0 && index < parent->transform().childCount())
        return parent->transform().GetChild(index)->gameObject();
    Log::Error(parent->name + " has no child " + std::to_string(index));
    return nullptr;
}

// Shows or hides the object when there is one.
inline void SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
inline void SetShown(const Ref<SceneObject>& object, bool shown) { SetShown(object.get(), shown); }
inline void SetShown(const std::vector<Ref<SceneObject>>& objects, bool shown) {
    for (const Ref<SceneObject>& o : objects) SetShown(o, shown);
}

// Shows an effect object and plays the particles it carries.
inline void ShowParticles(SceneObject* effect) {
    if (!effect) return;
    effect->SetActive(true);
    if (auto* particles = effect->GetComponentInChildren<ParticleSystem>()) particles->Play();
}

// Writes the label when there is one.
inline void SetLabel(const Ref<ui::Text>& label, std::string text) {
    if (ui::Text* t = label.get()) t->text = std::move(text);
}

} // namespace tf
