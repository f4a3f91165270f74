/*
 * Keeps scene entries in a vector with at most one per build index, in ascending index order, and
 * finds them by linear scan.
 */
#include "platform/engine/SceneRegistry.h"

#include <algorithm>

namespace tf {

void SceneRegistry::Register(int buildIndex, std::string name, SceneBuilder build) {
    for (auto& e : entries_) {
        if (e.buildIndex == buildIndex) {
            e = {buildIndex, std::move(name), std::move(build)};
            return;
        }
    }
    entries_.push_back({buildIndex, std::move(name), std::move(build)});
    // Sorting moves entries about, so a pointer taken from Find before this call may afterwards
    // show another scene.
    std::sort(entries_.begin(), entries_.end(),
              [](const Entry& a, const Entry& b) { return a.buildIndex < b.buildIndex; });
}

const SceneRegistry::Entry* SceneRegistry::Find(int buildIndex) const {
    for (auto& e : entries_)
        if (e.buildIndex == buildIndex) return &e;
    return nullptr;
}

const SceneRegistry::Entry* SceneRegistry::Find(const std::string& name) const {
    for (auto& e : entries_)
        if (e.name == name) return &e;
    return nullptr;
}

} // namespace tf
