#pragma once
// The ad scripts on the stand-in networks: a reachable network, the ad services as the splash builds them,
// and a connectivity probe whose answer the test sets.
#include "ads/CheckInternetPing_Qor.h"
#include "content/AdPrefabs.h"
#include "content/AdsConfig.h"
#include "platform/adsdk/AdSdkFixture.h"
#include "platform/net/NetModule.h"
#include "platform/net/Ping.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tf::test {

// A probe that answers when, and as fast as, the test says: none while reply is empty.
class ScriptedPing : public Ping {
public:
    ScriptedPing(std::string ip, const std::optional<int>& reply) : Ping(std::move(ip), Unsent{}), reply_(reply) {}
    bool isDone() const override { return reply_.has_value(); }
    int time() const override { return reply_.value_or(-1); }

private:
    const std::optional<int>& reply_;
};

// Which networks have the kind of ad under test loaded.
struct Fill {
    bool adMob, video, appLovin;
};

class AdsFixture : public AdSdkFixture {
protected:
    AdsFixture() { NetModule::Of(*engine).reachable = true; }

    // Makes the checker's probes scripted ones reading reply.
    void Script(InternetPingChecker& checker) {
        checker.makeProbe = [this](const std::string& ip) {
            probed.push_back(ip);
            return std::make_unique<ScriptedPing>(ip, reply);
        };
    }
    // The ad services as the splash makes them, after their first frame.
    void StartServices(const content::AdsConfig& config = {}) {
        content::MakeAdServices(*engine, config);
        Script(*CheckInternetPing_Qor::_instance.get());
        Step();
    }
    void SetReachable(bool reachable) { NetModule::Of(*engine).reachable = reachable; }
    // A fresh engine and statics, as at a new launch.
    void Relaunch() {
        engine.reset();
        content::ResetGameStatics();
        engine = std::make_unique<Engine>();
        engine->AddModule<AudioSystem>();
        SetReachable(true);
        probed.clear();
    }

    std::optional<int> reply = 10;   // the probes' answer, in milliseconds
    std::vector<std::string> probed; // the address of every probe made
};

} // namespace tf::test
