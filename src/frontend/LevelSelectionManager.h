#pragma once
// LevelSelectionManager: a plain level loader: saves a level number and loads the gameplay scene at once.
#include "platform/engine/Script.h"

namespace tf {

class LevelSelectionManager : public Script {
public:
    static constexpr int kGameplayScene = 2;

    // Saves the level number as "LEVEL".
    void SetLevelValue(int level);
    // Loads the gameplay scene at once.
    void LoadGamePlay();
};

} // namespace tf
