#pragma once
// A node of the running scene: name, tag, layer, activation, transform and owned components.
#include "platform/engine/ComponentType.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace tf {

class Component;
class Engine;

class SceneObject final : public Object {
public:
    std::string name;
    std::string tag = "Untagged";

    SceneObject(Engine& engine, std::string objectName);
    ~SceneObject() override;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Engine& engine() const { return *engine_; }

    int layer() const { return layer_; }
    // Layers are 0..31; other values are refused and logged.
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }

    // Build index of the scene the object belongs to; -1 once kept across loads or when made before any scene.
    int sceneIndex() const { return sceneIndex_; }
    // Marked (with its whole tree) to survive scene loads.
    bool keptAcrossLoads() const { return keptAcrossLoads_; }

    // New child object, placed at the parent's origin.
    SceneObject* CreateChild(std::string childName);

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned), ComponentType::Of<T>());
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    // First component in this object or its descendants, depth first; inactive objects skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* c : transform_.children())
            if (T* t = c->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    friend class Transform;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        for (Transform* c : transform_.children()) c->gameObject()->CollectInChildren(out, includeInactive);
    }
    // type: the number of the component's exact class.
    void Attach(std::unique_ptr<Component> component, ComponentType::Id type);
    void OnParentChanged();
    // Recomputes activeInHierarchy for this subtree and runs the activation hooks of what changed.
    void RefreshActivation();

    Engine* engine_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool beingDestroyed_ = false; // its tree's OnDisable/OnDestroy are running
    bool keptAcrossLoads_ = false;
    int sceneIndex_ = 0;
    size_t slot_ = 0; // index in the engine's object list
};

} // namespace tf
