#pragma once
// LevelManger: opens the saved level, picks the run's vehicle, counts the coins picked up and starts the music.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

#include <vector>

namespace tf {

class LevelManger : public Script {
public:
    // The gameplay scene's level manager, published on its first frame.
    static inline Ref<LevelManger> instance;

    std::vector<Ref<SceneObject>> Levels;         // root of each level by level index, inactive in the scene
    std::vector<Ref<SceneObject>> Players;        // vehicles by saved vehicle index
    std::vector<Ref<SceneObject>> SecondPlayers;  // harvesters: 0 standard, 1 pro
    std::vector<Ref<SceneObject>> playerposition; // start pose of each level
    std::vector<int> reward;                      // coin reward of each level
    std::vector<int> LevelWiseCoins;              // extra coins of each level
    Ref<SceneObject> selectPlayer;                // the vehicle chosen for this run
    Ref<SceneObject> cointoshow;                  // coin counter; its first child carries the label
    Ref<SceneObject> allCoins;                    // coins of the coin variant of free mode
    int currentLevel = 0;                         // level index of this run
    int coincounter = 0;                          // coins picked up in this run
    // Layers of the ground a reset may put the vehicle on; 0: a reset only lifts and levels.
    int groundLayers = 0;

    // A vehicle moved to free ground is set down this far above it, metres.
    static constexpr float kSetDownHeight = 0.3f;

    // Puts the chosen vehicle at this level's start pose.
    void ActivePlayerAtPosition();
    // Lifts the chosen vehicle 5 units and sets it upright on its current heading, at rest; when the lifted
    // spot is inside or over something solid, it is set down upright on the nearest free ground instead.
    void ResetPlayer();
    // Counts picked-up coins and shows the new count.
    void AddCoins(int coin);

protected:
    void Start() override;
};

} // namespace tf
