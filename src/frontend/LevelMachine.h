#pragma once
// LevelMachine: the farm machine a level is played with, and the saved keys of its pro version.
namespace tf {

// Ownership is per machine kind, so levels 2, 12 and 22 share the plow's keys.
struct LevelMachine {
    const char* name;
    int (*owned)(); // 1 = pro version bought with coins
    void (*setOwned)(int);
    void (*setChosen)(int); // 1 = pro version chosen for the coming level, 0 = standard
};

// The machine of level 1..30 (by its last digit); nullptr for the levels played without one
// (refuel, trolley and wash levels) and for numbers outside the game.
const LevelMachine* MachineOfLevel(int level);

} // namespace tf
