#pragma once
// Scenes by build index and name, each built by a function of the content layer.
#include <functional>
#include <string>
#include <vector>

namespace tf {

class Engine;

// Fills the engine with one scene's objects.
using SceneBuilder = std::function<void(Engine&)>;

class SceneRegistry {
public:
    struct Entry {
        int buildIndex;
        std::string name;
        SceneBuilder build;
    };
    // Adds or replaces the scene at this build index.
    void Register(int buildIndex, std::string name, SceneBuilder build);
    const Entry* Find(int buildIndex) const;
    const Entry* Find(const std::string& name) const;
    int sceneCount() const { return static_cast<int>(entries_.size()); }
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

// Progress of an asynchronous scene load.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // While false the load holds at 0.9 and does not activate the scene.
    bool allowSceneActivation = true;

private:
    friend class Engine;
    float progress_ = 0.f;
    bool done_ = false;
    int buildIndex_ = -1;
};

} // namespace tf
