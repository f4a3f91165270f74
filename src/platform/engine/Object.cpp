#include "platform/engine/Object.h"

#include "platform/engine/SceneStamp.h"

#include <unordered_map>

namespace tf {
namespace {
// Live objects by id. Ids only grow, so a stale handle can never see a newer object.
std::unordered_map<InstanceId, Object*>& Live() {
    // Room for a whole level's objects and components from the start, so building one never rehashes.
    static std::unordered_map<InstanceId, Object*> live = [] {
        std::unordered_map<InstanceId, Object*> map;
        map.reserve(1u << 16);
        return map;
    }();
    return live;
}
InstanceId g_nextId = 1;
} // namespace

Object::Object() : id_(g_nextId++) {
    Live().emplace(id_, this);
    ++creations_;
    SceneStamp::Move();
}

Object::~Object() {
    Live().erase(id_);
    ++deletions_;
    SceneStamp::Move();
}

Object* Object::FindById(InstanceId id) {
    if (id == 0) return nullptr;
    auto& live = Live();
    auto it = live.find(id);
    return it == live.end() ? nullptr : it->second;
}

} // namespace tf
