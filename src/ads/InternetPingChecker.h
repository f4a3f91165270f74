#pragma once
// InternetPingChecker: asks whether the network is good enough for an ad now: one ping probe to a fixed
// address that must answer within the time-out (game time) and in under 120 ms.
#include "platform/engine/Routine.h"
#include "platform/engine/Script.h"

#include <functional>
#include <memory>
#include <string>

namespace tf {

class Ping;

class InternetPingChecker : public Script {
public:
    // Receives (ok, the finished probe) at the end of a frame.
    using Callback = std::function<void(bool, Ping&)>;
    // Makes the probe of a check (the platform's ping unless replaced).
    using ProbeFactory = std::function<std::unique_ptr<Ping>(const std::string& ip)>;

    static constexpr const char* kDefaultPingAddress = "8.8.8.8";
    // The slowest reply that still counts as good.
    static constexpr int kMaxReplyMs = 119;

    float timeOut = 1.f;                           // longest wait for the probe, seconds of game time
    float tempTime = 0.f;                          // time waited by the running checks
    bool busy = false;                             // a check started by CheckInternetConnection is running
    std::string pingAddress = kDefaultPingAddress; // the fixed probe address (configuration)
    ProbeFactory makeProbe;

    // Starts a check of pingAddress; ignored (the callback never comes) while one is running.
    void CheckInternetConnection(Callback callback);
    // Starts a check of ip without looking at or setting busy.
    void CheckPing(std::string ip, Callback callback);

protected:
    Routine StartPing(std::string ip, Callback callback);
    void PingFinished(Ping& probe, const Callback& callback);
};

} // namespace tf
