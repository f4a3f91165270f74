/*
 * Forwards coroutine and delayed-call requests to the engine, passing this script along where the
 * engine must know whose they are.
 */
#include "platform/engine/Script.h"

#include "platform/engine/Engine.h"

namespace tf {

Script::~Script() = default;

RoutineId Script::StartCoroutine(Routine routine) { return engine().StartRoutine(*this, std::move(routine)); }

void Script::StopCoroutine(RoutineId id) { engine().StopRoutine(id); }

void Script::StopAllCoroutines() { engine().StopRoutinesOf(*this); }

void Script::ScheduleInvoke(std::string key, std::function<void()> call, float delay, float interval) {
    engine().ScheduleInvoke(*this, std::move(key), std::move(call), delay, interval);
}

// Null goes where CancelInvokeKey passes the address of a key, so the request names no single
// method.
void Script::CancelInvoke() { engine().CancelInvokes(*this, nullptr); }

void Script::CancelInvokeKey(const std::string& key) { engine().CancelInvokes(*this, &key); }

bool Script::IsInvoking() const { return engine().IsInvoking(*this, nullptr); }

bool Script::IsInvokingKey(const std::string& key) const { return engine().IsInvoking(*this, &key); }

} // namespace tf
