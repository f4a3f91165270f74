#pragma once
// LevelTable: the values of the thirty missions: task, crop, where everything stands, the work patches, the
// time allowed, the coins paid and the guide texts of each stage. Levels of one task share a layout
// template; the crop (one per ten levels) picks the side of the farm and the size of the field.
#include "platform/math/Vector3.h"

#include <array>
#include <string>

namespace tf::content {

// What a level asks of the player; the last digit of the level number (0 for 10, 20, 30).
enum class LevelTask { Plane, Plow, Sow, Water, Spray, Refuel, Harvest, Collect, Sell, Wash };
enum class LevelCrop { Wheat, Corn, Cotton };

// A grid of square work patches (or bushes, or crop) on the ground, rows along +z.
struct FieldGrid {
    Vector3 center;
    int columns = 0;
    int rows = 0;
    float cell = 5.f; // metres between patch centres (the patch size)
};

// Where a level's parts stand, in world metres; the vehicles always start in the yard at the origin facing +z.
struct LevelLayout {
    Vector3 stand;        // machine or trolley stand; the robot's tractor zone
    FieldGrid field;      // work patches, bushes, spray patches or ready crop
    Vector3 station;      // fuel station, sale station, wash point or loading point
    Vector3 marker;       // where the machine or trolley is set down after the work
    Vector3 finish;       // finish zone
    Vector3 startPose;    // the level's start pose (the robot levels bring the tractor here)
    float startYaw = 0.f; // degrees about up
    Vector3 bank;         // steep bank beside the track (sale levels: a load tipped on it falls off)
    Vector3 pond;         // a pond whose edge is a crash zone
    Vector3 hurdle;       // a barrier across the road out of the yard
};

struct LevelEntry {
    int number = 0;
    LevelTask task = LevelTask::Plane;
    LevelCrop crop = LevelCrop::Wheat;
    LevelLayout layout;
    int bushes = 0;                    // planing levels: bushes to knock down (the group also holds the leftovers)
    int patches = 0;                   // work patches the level counts (ValOfPatch = TotalPatch)
    bool workBar = false;              // the HUD shows the work progress bar
    int timeAllowed = 0;               // seconds, challenge play
    int freeDriveSeconds = 0;          // seconds of a free-drive run on this level's layout
    int reward = 0;                    // coins paid at level complete
    int extraCoins = 0;                // and these on top
    std::array<std::string, 5> guides; // guide text of stages 0 to 4
};

constexpr int kLevelCount = 30;
// Stones and grass tufts in the bush group beside its bushes, without colliders. The planing ends once the
// group holds fewer than 200 children, the bush just hit included, so with these the last bush completes it.
constexpr int kScrubLeftovers = 198;

// The thirty entries, level 1 first.
const std::array<LevelEntry, kLevelCount>& LevelTable();
// The entry of a level number; level 1 for a number outside 1..30.
const LevelEntry& LevelEntryOf(int number);
// The task a level number stands for.
LevelTask TaskOfLevel(int number);

} // namespace tf::content
