#pragma once
// SceneStamp: a counter that moves whenever anything a scene search looks at may have changed.
#include <cstdint>

namespace tf {

// Moves when an object or component is made, attached or deleted, when an object is moved to another parent,
// shown or hidden, and when a component is switched on or off (in any engine). While it holds, Find by type or
// tag gives what it gave, so a script can keep a search's result instead of searching every frame (tags are
// given as objects are made).
class SceneStamp {
public:
    static std::uint64_t Current() { return value_; }
    static void Move() { ++value_; }

private:
    static inline std::uint64_t value_ = 1;
};

} // namespace tf
