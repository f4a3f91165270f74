#pragma once
// KeptTagFind: a FindWithTag result kept between frames and searched for again only after the scene changed.
#include "platform/engine/Engine.h"
#include "platform/engine/SceneStamp.h"

#include <cstdint>
#include <string>

namespace tf {

// The first active object with the tag, exactly as Engine::FindWithTag would give it now.
class KeptTagFind {
public:
    explicit KeptTagFind(std::string tag) : tag_(std::move(tag)) {}
    SceneObject* Get(const Engine& engine) {
        const std::uint64_t now = SceneStamp::Current();
        if (now != stamp_) {
            found_ = engine.FindWithTag(tag_);
            stamp_ = now;
        }
        return found_;
    }

private:
    std::string tag_;
    SceneObject* found_ = nullptr;
    std::uint64_t stamp_ = 0;
};

} // namespace tf
