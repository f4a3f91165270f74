#pragma once
// LevelSpawningManager: builds the saved level from its template, telling a replay from a fresh start.
#include "platform/engine/Engine.h"
#include "platform/engine/Script.h"

#include <vector>

namespace tf {

class LevelSpawningManager : public Script {
public:
    // Level templates by level index; each builds a tree whose root carries LevelData.
    std::vector<Prefab> levels;

    // The level entered again from the level complete panel.
    void Replay();
    // The level entered from the selection screens.
    void CreateLevel();

protected:
    void Start() override;

private:
    void SpawnSavedLevel();
};

} // namespace tf
