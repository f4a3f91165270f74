#pragma once
// AdSdkError: what a call into an ad network raises when its SDK is unavailable.
#include <stdexcept>
#include <string>

namespace tf {

class AdSdkError : public std::runtime_error {
public:
    explicit AdSdkError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace tf
