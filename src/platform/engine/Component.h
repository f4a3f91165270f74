#pragma once
// Component: a piece of behaviour or data owned by a scene object. Behaviour: a component that can be switched off.
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

#include <string_view>

namespace tf {

class Component : public Object {
public:
    ~Component() override;

    SceneObject* gameObject() const { return owner_; }
    Transform& transform() const { return owner_->transform(); }
    Engine& engine() const { return owner_->engine(); }
    bool CompareTag(std::string_view t) const { return owner_->CompareTag(t); }
    template <class T>
    T* GetComponent() const {
        return owner_->GetComponent<T>();
    }

    // Components without an on/off switch are always enabled.
    virtual bool enabled() const { return true; }
    bool isActiveAndEnabled() const { return owner_->activeInHierarchy() && enabled() && awoken_; }
    // The number of the component's exact class (see ComponentType).
    ComponentType::Id typeId() const { return typeId_; }

protected:
    // Lifecycle hooks; see the engine's frame rules.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Engine;
    friend class Behaviour;
    SceneObject* owner_ = nullptr;
    ComponentType::Id typeId_ = 0;
    bool awoken_ = false;
    bool enableCalled_ = false;   // OnEnable ran and OnDisable has not yet
    bool beingDestroyed_ = false; // its OnDisable/OnDestroy are running
};

class Behaviour : public Component {
public:
    bool enabled() const final { return enabled_; }
    // Runs OnEnable/OnDisable when the change takes effect on an active object.
    void SetEnabled(bool enabled);

private:
    bool enabled_ = true;
};

} // namespace tf
