/*
 * Owns a node's components and keeps its cached activeInHierarchy_ in step with its own flag and
 * its ancestors'. SetActive and reparenting both end in RefreshActivation, which runs the engine's
 * hooks and then descends.
 */
#include "platform/engine/SceneObject.h"

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneStamp.h"

namespace tf {

SceneObject::SceneObject(Engine& engine, std::string objectName)
    : name(std::move(objectName)), engine_(&engine), transform_(this) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("A game object can only be in one layer. The layer needs to be in the range [0...31]");
        return;
    }
    layer_ = layer;
}

SceneObject* SceneObject::CreateChild(std::string childName) {
    return engine_->CreateObject(std::move(childName), this);
}

void SceneObject::Attach(std::unique_ptr<Component> component, ComponentType::Id type) {
    // The reference outlives the move below, which hands over the pointer and leaves the component
    // in place.
    Component& c = *component;
    c.owner_ = this;
    c.typeId_ = type;
    ComponentType::Attached(c);
    components_.push_back(std::move(component));
    SceneStamp::Move();
    // Told last, when owner, type and list entry are all set.
    engine_->OnComponentAdded(c);
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActivation();
}

void SceneObject::OnParentChanged() { RefreshActivation(); }

void SceneObject::RefreshActivation() {
    const Transform* p = transform_.parent();
    // The parent's cached flag covers all its ancestors. With an inactive parent, SetActive(true)
    // still gives false here, so nothing below runs.
    bool now = activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    // Stored before the hooks, so they read the new state and a nested call can detect a change.
    activeInHierarchy_ = now;
    SceneStamp::Move();
    // By index: hooks may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (now) engine_->ActivateComponent(c);
        else engine_->DeactivateComponent(c);
        if (activeInHierarchy_ != now) return; // a hook flipped us again; that call finished the job
    }
    // A copy, because hooks may alter the child list during the walk.
    std::vector<Transform*> children = transform_.children();
    for (Transform* c : children) c->gameObject()->RefreshActivation();
}

} // namespace tf
