#pragma once
// AppLovinListener: a component that receives the AppLovin-style stand-in's event texts.
#include <string>

namespace tf {

// The network sends each event to every listener component on the object registered by name.
class AppLovinListener {
public:
    virtual ~AppLovinListener() = default;
    virtual void onAppLovinEventReceived(const std::string& ev) = 0;
};

} // namespace tf
