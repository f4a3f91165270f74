#pragma once
// AdRequest: what a load asks the AdMob-style network for; built with AdRequest::Builder.
#include <string>
#include <utility>
#include <vector>

namespace tf {

class AdRequest {
public:
    class Builder {
    public:
        // Marks a device whose requests get test ads.
        Builder& AddTestDevice(std::string deviceId) {
            testDevices_.push_back(std::move(deviceId));
            return *this;
        }
        AdRequest Build() const { return AdRequest(testDevices_); }

    private:
        std::vector<std::string> testDevices_;
    };

    const std::vector<std::string>& testDevices() const { return testDevices_; }

private:
    explicit AdRequest(std::vector<std::string> devices) : testDevices_(std::move(devices)) {}
    std::vector<std::string> testDevices_;
};

} // namespace tf
