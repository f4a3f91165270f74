#include "content/LevelTable.h"

namespace tf::content {
namespace {

const char* CropName(LevelCrop crop) {
    switch (crop) {
    case LevelCrop::Wheat: return "wheat";
    case LevelCrop::Corn: return "corn";
    case LevelCrop::Cotton: return "cotton";
    }
    return "wheat";
}

// Seconds allowed per task: two to three times what a steady driver needs, more on the bigger fields. Planing
// knocks down every bush of the scrub, so it gets the most: a driver at 60 % of the autopilot's pace still
// makes it.
int TimeAllowed(LevelTask task, int variant) {
    static constexpr int kBase[] = {190, 150, 150, 150, 120, 90, 180, 150, 120, 120};
    return kBase[static_cast<int>(task)] + 20 * variant;
}

std::array<std::string, 5> Guides(LevelTask task, LevelCrop crop, int number) {
    const std::string c = CropName(crop);
    const std::string finish = "Well done. Drive to the finish flag.";
    switch (task) {
    case LevelTask::Plane:
        return {"Drive to the planer beside the yard and stop on it to hitch it.",
                "Go back to the planer beside the yard and stop on it.",
                "Drive into the scrub field and knock the bushes down with the planer.",
                "Ground planed. Leave the planer at the marked spot by the shed.", finish};
    case LevelTask::Plow:
        return {"Drive to the plow beside the yard and stop on it to hitch it.",
                "Go back to the plow beside the yard and stop on it.",
                "Take the plow to the field and drive over every patch.",
                "Field plowed. Leave the plow at the marked spot by the shed.", finish};
    case LevelTask::Sow:
        return {"Drive to the seeder beside the yard and stop on it to hitch it.",
                "Go back to the seeder beside the yard and stop on it.",
                "Take the seeder to the field and sow " + c + " on every patch.",
                "Field sown. Leave the seeder at the marked spot by the shed.", finish};
    case LevelTask::Water:
        return {"Drive to the water tanker beside the yard and stop on it to hitch it.",
                "Go back to the water tanker beside the yard and stop on it.",
                "Take the tanker to the field and drive over every dry patch.",
                "Field watered. Leave the tanker at the marked spot by the shed.", finish};
    case LevelTask::Spray:
        return {"Take off and fly the robot to the tractor shed, then hover there for a moment.",
                "Fly over every patch of the " + c + " field to spray it, then fly to the finish flag.",
                "Fly over the field to spray it.", "Fly over the field to spray it.",
                "Fly to the finish flag."};
    case LevelTask::Refuel:
        return {"Drive into the fuel station and wait there until the tank is full.",
                "The tank is not full yet. Drive back into the fuel station and wait.",
                "Tank full. Drive to the finish flag.", "Drive to the finish flag.", "Drive to the finish flag."};
    case LevelTask::Harvest:
        return {"Drive the harvester to the cutter head beside the yard and stop on it to fit it.",
                "Go back to the cutter head beside the yard and stop on it.",
                "Drive over the whole field to cut the ready " + c + ".",
                "Field cut. Leave the cutter head at the marked spot by the shed.", finish};
    case LevelTask::Collect:
        return {"Drive to the trolley beside the yard and stop on it to hitch it.",
                "Go back to the trolley beside the yard and stop on it.",
                "Take the trolley to the loading bay by the field and stop at the red signal.",
                "Trolley full of " + c + ". Leave it at the marked spot by the shed.", finish};
    case LevelTask::Sell: {
        const std::string then = number == 9 ? "." : ", then drive to the finish flag.";
        return {"Drive to the loaded trolley beside the yard and stop on it to hitch it.",
                "The sale is not finished. Drive back into the market and wait.",
                "Take the " + c + " to the market and wait inside until it is sold" + then,
                "Drive to the finish flag.", "Drive to the finish flag."};
    }
    case LevelTask::Wash:
        return {"Drive into the wash bay and wait while the tractor is cleaned.",
                "Drive back into the wash bay and wait.", "Tractor clean. Drive to the finish flag.",
                "Drive to the finish flag.", "Drive to the finish flag."};
    }
    return {};
}

// The layout template of a task, mirrored to the other side of the farm for corn and pushed further out,
// with a bigger field, for cotton.
LevelLayout Layout(LevelTask task, int variant) {
    const float s = variant == 1 ? -1.f : 1.f;
    const float far = variant == 2 ? 8.f : 0.f;
    LevelLayout l;
    l.stand = {7.f * s, 0.f, 14.f};
    l.field = {{17.f * s, 0.f, 44.f + far}, 4 + (variant > 0 ? 1 : 0), 4 + (variant > 1 ? 1 : 0), 5.f};
    l.marker = {-12.f * s, 0.f, 30.f + far * 0.5f};
    l.finish = {-7.f * s, 0.f, 4.f};
    l.bank = {22.f * s, 0.f, 28.f};
    l.pond = {-34.f * s, 0.f, 64.f};
    l.hurdle = {0.f, 0.f, -14.f};
    switch (task) {
    // As wide as the other fields, more bushes and closer together on the later crops.
    case LevelTask::Plane: l.field = {{17.f * s, 0.f, 44.f + far}, 8 + variant, 6, 32.f / static_cast<float>(8 + variant)}; break;
    case LevelTask::Spray: {
        l.stand = {6.f * s, 0.f, 14.f};
        l.startPose = {14.f * s, 0.f, 8.f};
        const int rows = 3 + (variant > 0 ? 1 : 0);
        l.field = {{-16.f * s, 0.f, 42.f + far}, 4 + (variant > 1 ? 1 : 0), rows, 6.f};
        l.finish = {-16.f * s, 0.f, 42.f + far + static_cast<float>(rows) * 3.f + 10.f};
        break;
    }
    case LevelTask::Refuel:
        l.station = {11.f * s, 0.f, 28.f + far};
        l.finish = {-9.f * s, 0.f, 40.f + far};
        break;
    case LevelTask::Harvest:
        l.field = {{17.f * s, 0.f, 46.f + far}, 4 + (variant > 1 ? 1 : 0), 3 + (variant > 0 ? 1 : 0), 6.f};
        break;
    case LevelTask::Collect: l.station = {18.f * s, 0.f, 44.f + far}; break;
    case LevelTask::Sell: l.station = {-16.f * s, 0.f, 42.f + far}; break;
    case LevelTask::Wash:
        l.station = {11.f * s, 0.f, 26.f + far};
        l.finish = {-9.f * s, 0.f, 38.f + far};
        break;
    default: break;
    }
    return l;
}

bool CountsPatches(LevelTask task) {
    switch (task) {
    case LevelTask::Plane: case LevelTask::Plow: case LevelTask::Sow: case LevelTask::Water:
    case LevelTask::Spray: case LevelTask::Harvest: return true;
    default: return false;
    }
}

LevelEntry MakeEntry(int number) {
    LevelEntry e;
    e.number = number;
    e.task = TaskOfLevel(number);
    const int variant = (number - 1) / 10;
    e.crop = static_cast<LevelCrop>(variant);
    e.layout = Layout(e.task, variant);
    if (e.task == LevelTask::Plane) {
        // One bush a hit; the last one completes the planing.
        e.bushes = e.patches = e.layout.field.columns * e.layout.field.rows;
    } else if (CountsPatches(e.task)) {
        e.patches = e.layout.field.columns * e.layout.field.rows;
    }
    e.workBar = CountsPatches(e.task);
    e.timeAllowed = TimeAllowed(e.task, variant);
    e.freeDriveSeconds = 120 + 30 * variant;
    e.reward = 150 + 10 * (number - 1);
    e.extraCoins = 50 + 10 * variant;
    e.guides = Guides(e.task, e.crop, number);
    return e;
}

} // namespace

LevelTask TaskOfLevel(int number) {
    static constexpr LevelTask kByDigit[] = {LevelTask::Wash,    LevelTask::Plane,  LevelTask::Plow,
                                             LevelTask::Sow,     LevelTask::Water,  LevelTask::Spray,
                                             LevelTask::Refuel,  LevelTask::Harvest, LevelTask::Collect,
                                             LevelTask::Sell};
    return kByDigit[((number % 10) + 10) % 10];
}

const std::array<LevelEntry, kLevelCount>& LevelTable() {
    static const std::array<LevelEntry, kLevelCount> table = [] {
        std::array<LevelEntry, kLevelCount> t;
        for (int i = 0; i < kLevelCount; ++i) t[static_cast<size_t>(i)] = MakeEntry(i + 1);
        return t;
    }();
    return table;
}

const LevelEntry& LevelEntryOf(int number) {
    const int index = number >= 1 && number <= kLevelCount ? number - 1 : 0;
    return LevelTable()[static_cast<size_t>(index)];
}

} // namespace tf::content
