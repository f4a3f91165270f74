#pragma once
// Script: a behaviour with the per-frame, physics and GUI hooks; base of every game script.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>

namespace tf {

class Collider;
struct Collision;
class Gui;
class RenderTexture;

class Script : public Behaviour {
public:
    ~Script() override;

    // Runs a routine at once up to its first wait; it is stopped when this object is deactivated or destroyed.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Calls op on this script after delay seconds of game time; each request is a separate call.
    template <class T>
    void Invoke(void (T::*op)(), float delay) {
        ScheduleInvoke(
            OpKey(op), [this, op] { (static_cast<T*>(this)->*op)(); }, delay, -1.f);
    }
    // First call after delay, then every interval seconds until cancelled.
    template <class T>
    void InvokeRepeating(void (T::*op)(), float delay, float interval) {
        ScheduleInvoke(
            OpKey(op), [this, op] { (static_cast<T*>(this)->*op)(); }, delay, interval);
    }
    template <class T>
    void CancelInvoke(void (T::*op)()) {
        CancelInvokeKey(OpKey(op));
    }
    void CancelInvoke();
    template <class T>
    bool IsInvoking(void (T::*op)()) const {
        return IsInvokingKey(OpKey(op));
    }
    bool IsInvoking() const;

protected:
    friend class Engine;
    friend class PhysicsWorld;
    virtual void Start() {}
    // The empty defaults note that this script has nothing for their pass, which then leaves it out.
    virtual void Update() { idlePasses_ |= kIdleUpdate; }
    virtual void FixedUpdate() { idlePasses_ |= kIdleFixedUpdate; }
    virtual void LateUpdate() { idlePasses_ |= kIdleLateUpdate; }
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(Collision&) {}
    virtual void OnGUI(Gui&) { idlePasses_ |= kIdleOnGUI; }
    virtual void OnRenderImage(RenderTexture*, RenderTexture*) {}

private:
    template <class F>
    static std::string OpKey(F op) {
        std::string key(sizeof(op), '\0');
        std::memcpy(key.data(), &op, sizeof(op));
        return key;
    }
    void ScheduleInvoke(std::string key, std::function<void()> call, float delay, float interval);
    void CancelInvokeKey(const std::string& key);
    bool IsInvokingKey(const std::string& key) const;

    static constexpr std::uint8_t kIdleUpdate = 1;
    static constexpr std::uint8_t kIdleFixedUpdate = 2;
    static constexpr std::uint8_t kIdleLateUpdate = 4;
    static constexpr std::uint8_t kIdleOnGUI = 8;
    std::uint8_t idlePasses_ = 0; // the passes whose default this script keeps

    bool started_ = false;
    bool inRunList_ = false; // listed among the scripts the per-frame passes look at
    size_t engineIndex_ = 0;
    int routineCount_ = 0;
};

} // namespace tf
