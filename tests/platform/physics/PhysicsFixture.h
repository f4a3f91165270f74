#pragma once
// Physics test scenes: ground, bodies and zones built in a few calls, and a script that writes down messages.
#include "common/EngineFixture.h"
#include "platform/engine/Script.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

#include <string>
#include <vector>

namespace tf::test {

// Writes "<own object> enter|stay|exit|hit <other object>" for each message it receives.
class MessageRecorder : public Script {
public:
    std::vector<std::string>* log = nullptr;

protected:
    void OnTriggerEnter(Collider& other) override { Write("enter", other); }
    void OnTriggerStay(Collider& other) override { Write("stay", other); }
    void OnTriggerExit(Collider& other) override { Write("exit", other); }
    void OnCollisionEnter(Collision& c) override { log->push_back(gameObject()->name + " hit " + c.gameObject->name); }

private:
    void Write(const char* what, Collider& other) {
        log->push_back(gameObject()->name + " " + what + " " + other.gameObject()->name);
    }
};

class PhysicsFixture : public EngineFixture {
protected:
    SceneObject* Ground(const std::string& name = "Ground") {
        SceneObject* g = engine->CreateObject(name);
        g->AddComponent<PlaneCollider>();
        return g;
    }
    // A unit box with a dynamic (or kinematic) body.
    SceneObject* BoxBody(const std::string& name, const Vector3& position, float mass = 1.f, bool kinematic = false) {
        SceneObject* o = engine->CreateObject(name);
        o->transform().SetPosition(position);
        auto batch = engine->BatchActivation();
        o->AddComponent<BoxCollider>();
        auto* rb = o->AddComponent<Rigidbody>();
        rb->SetMass(mass);
        rb->SetKinematic(kinematic);
        return o;
    }
    // A static trigger box.
    SceneObject* Zone(const std::string& name, const Vector3& position, const Vector3& size = {2, 2, 2}) {
        SceneObject* o = engine->CreateObject(name);
        o->transform().SetPosition(position);
        auto* box = o->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetTrigger(true);
        return o;
    }
    MessageRecorder* Record(SceneObject* o) {
        auto* r = o->AddComponent<MessageRecorder>();
        r->log = &log;
        return r;
    }

    std::vector<std::string> log;
};

} // namespace tf::test
