/*
 * Runs a ping probe as a coroutine that adds up game time frame by frame until the probe is done
 * or the time-out is reached, then hands one verdict to the callback.
 */
#include "ads/InternetPingChecker.h"

#include "platform/engine/Time.h"
#include "platform/net/Ping.h"

namespace tf {

void InternetPingChecker::CheckInternetConnection(Callback callback) {
    if (busy) return;
    busy = true;
    StartCoroutine(StartPing(pingAddress, std::move(callback)));
}

void InternetPingChecker::CheckPing(std::string ip, Callback callback) {
    StartCoroutine(StartPing(std::move(ip), std::move(callback)));
}

// Parameters are taken by value because the coroutine outlives the call that started it.
Routine InternetPingChecker::StartPing(std::string ip, Callback callback) {
    std::unique_ptr<Ping> probe = makeProbe ? makeProbe(ip) : std::make_unique<Ping>(ip);
    while (!probe->isDone() && tempTime < timeOut) {
        tempTime += Time::deltaTime();
        co_await WaitForEndOfFrame{};
    }
    PingFinished(*probe, callback);
}

void InternetPingChecker::PingFinished(Ping& probe, const Callback& callback) {
    // A reply in 119 ms passes and one in 120 ms fails.
    const bool ok = tempTime < timeOut && probe.isDone() && probe.time() <= kMaxReplyMs;
    // Reset before the callback, so that the callback can start another check.
    busy = false;
    tempTime = 0.f;
    if (callback) callback(ok, probe);
}

} // namespace tf
