#pragma once
// KeptFind: a FindObjectOfType result kept between frames and searched for again only after the scene changed.
#include "platform/engine/Engine.h"
#include "platform/engine/SceneStamp.h"

#include <cstdint>

namespace tf {

// The first enabled T on an active object, exactly as Engine::FindObjectOfType<T> would give it now.
template <class T>
class KeptFind {
public:
    T* Get(const Engine& engine) {
        const std::uint64_t now = SceneStamp::Current();
        if (now != stamp_) {
            found_ = engine.FindObjectOfType<T>();
            stamp_ = now;
        }
        return found_;
    }

private:
    T* found_ = nullptr;
    std::uint64_t stamp_ = 0;
};

} // namespace tf
