#pragma once
// Animator: the named integer parameters an animation state machine reads; scripts set them by name.
#include "platform/engine/Component.h"

#include <map>
#include <string>
#include <string_view>

namespace tf {

// Holds integer parameters only; there are no clips or states yet. An unset parameter reads 0.
class Animator : public Behaviour {
public:
    void SetInteger(std::string_view name, int value) { integers_[std::string(name)] = value; }
    int GetInteger(std::string_view name) const {
        auto it = integers_.find(std::string(name));
        return it == integers_.end() ? 0 : it->second;
    }

private:
    std::map<std::string, int> integers_;
};

} // namespace tf
