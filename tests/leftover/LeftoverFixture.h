#pragma once
// Small scenes for the leftover scene scripts: ground for agents, tagged objects, a train on a forked line.
#include "common/EngineFixture.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavWalkable.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"

#include <string>

namespace tf::test {

class LeftoverFixture : public EngineFixture {
protected:
    // A fresh engine and statics, as at the start of a test (for tables of whole scenes).
    void Restart() {
        engine.reset();
        content::ResetGameStatics();
        engine = std::make_unique<Engine>();
        engine->AddModule<AudioSystem>();
        engine->AddModule<InputModule>();
    }
    // Flat walkable ground centred on the origin; make it before any agent.
    void Ground(float size = 40.f) {
        auto* w = engine->CreateObject("Ground")->AddComponent<NavWalkable>();
        w->shape = NavWalkable::Shape::Plane;
        w->size = {size, 0.f, size};
    }
    SceneObject* Tagged(const std::string& name, const std::string& tag, const Vector3& at) {
        SceneObject* o = engine->CreateObject(name);
        o->tag = tag;
        o->transform().SetPosition(at);
        return o;
    }
    // A kinematic body with a unit box and a navigation agent, placed on the ground.
    NavMeshAgent* Walker(const std::string& name, const std::string& tag, const Vector3& at) {
        SceneObject* o = Tagged(name, tag, at);
        auto batch = engine->BatchActivation();
        o->AddComponent<BoxCollider>()->SetCenter({0.f, 0.5f, 0.f});
        o->AddComponent<Rigidbody>()->SetKinematic(true);
        return o->AddComponent<NavMeshAgent>();
    }
    // A static trigger box standing on the ground.
    SceneObject* Zone(const std::string& name, const Vector3& at) {
        SceneObject* o = engine->CreateObject(name);
        o->transform().SetPosition(at);
        auto* box = o->AddComponent<BoxCollider>();
        box->SetSize({2.f, 2.f, 2.f});
        box->SetCenter({0.f, 1.f, 0.f});
        box->SetTrigger(true);
        return o;
    }
    // Runs frames until pred holds or seconds have passed; whether it held.
    template <class Pred>
    bool StepUntil(Pred pred, float seconds, float dt = 0.02f) {
        for (int i = 0; i < static_cast<int>(seconds / dt + 0.5f); ++i) {
            if (pred()) return true;
            Step(1, dt);
        }
        return pred();
    }
};

} // namespace tf::test
