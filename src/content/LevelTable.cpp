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

// Which side of the north track a point lies on, named by the farm building on that side.
std::string SideOf(const Vector3& at) { return at.x > 0.f ? "the white house's side" : "the red barn's side"; }

// The guide texts name what the player sees there: the buildings either side of the track, the crossroads,
// the pads, banners and signs. Layout comes first, so the sides follow the crop's mirrored farm.
std::array<std::string, 5> Guides(LevelTask task, LevelCrop crop, int number, const LevelLayout& l) {
    const std::string c = CropName(crop);
    const std::string finish =
        "Well done. Drive to the green finish banner beside the yard, on " + SideOf(l.finish) + ".";
    const std::string farFinish = "Drive to the green finish banner on " + SideOf(l.finish) + ".";
    const auto stand = [&](const std::string& what, const std::string& act) {
        return std::array<std::string, 2>{"Drive to the " + what + " just past the yard, on " + SideOf(l.stand) +
                                              ", and stop on its pad to " + act + ".",
                                          "Go back to the " + what + " just past the yard and stop on its pad."};
    };
    const auto leave = [&](const std::string& done, const std::string& what) {
        return done + " Leave the " + what + " on the pad under the arrow past the crossroads, on " + SideOf(l.marker) +
               ".";
    };
    const std::string field = "the field on " + SideOf(l.field.center);
    switch (task) {
    case LevelTask::Plane: {
        const auto [go, back] = stand("planer", "hitch it");
        return {go, back,
                "Drive into the scrub on " + SideOf(l.field.center) + " and knock down every bush with the planer.",
                leave("Ground planed.", "planer"), finish};
    }
    case LevelTask::Plow: {
        const auto [go, back] = stand("plow", "hitch it");
        return {go, back, "Take the plow to " + field + " and drive over every patch.", leave("Field plowed.", "plow"),
                finish};
    }
    case LevelTask::Sow: {
        const auto [go, back] = stand("seeder", "hitch it");
        return {go, back, "Take the seeder to " + field + " and sow " + c + " on every patch.",
                leave("Field sown.", "seeder"), finish};
    }
    case LevelTask::Water: {
        const auto [go, back] = stand("water tanker", "hitch it");
        return {go, back, "Take the tanker to " + field + " and drive over every dry patch.",
                leave("Field watered.", "tanker"), finish};
    }
    case LevelTask::Spray:
        return {"Take off and fly the robot to the grey-roofed tractor shed just past the yard, then hover there for a "
                "moment.",
                "Spray every patch of the " + c + " field on " + SideOf(l.field.center) +
                    ", then fly to the green finish banner.",
                "Fly over the field to spray it.", "Fly over the field to spray it.",
                "Fly to the green finish banner."};
    case LevelTask::Refuel:
        return {"Drive into the fuel station with the red pump on " + SideOf(l.station) +
                    " and wait there until the tank is full.",
                "The tank is not full yet. Drive back under the fuel station's roof and wait.",
                "Tank full. " + farFinish, farFinish, farFinish};
    case LevelTask::Harvest: {
        const auto [go, back] = stand("cutter head", "fit it");
        return {go, back, "Drive over the whole of " + field + " to cut the ready " + c + ".",
                leave("Field cut.", "cutter head"), finish};
    }
    case LevelTask::Collect: {
        const auto [go, back] = stand("trolley", "hitch it");
        return {go, back, "Take the trolley to the loading bay by " + field + " and stop at the red signal.",
                leave("Trolley full.", "trolley"), finish};
    }
    case LevelTask::Sell: {
        const std::string then =
            number == 9 ? " and wait for the sale." : ", wait for the sale, then drive to the finish.";
        const std::string market = "the stall with the red awning on " + SideOf(l.station);
        const auto [go, back] = stand("loaded trolley", "hitch it");
        return {go, "The sale is not finished. Drive back to the stall with the red awning and wait.",
                "Take the " + c + " to " + market + then, farFinish, farFinish};
    }
    case LevelTask::Wash:
        return {"Drive into the blue wash bay on " + SideOf(l.station) + " and wait while the tractor is cleaned.",
                "Drive back into the blue wash bay and wait.", "Tractor clean. " + farFinish, farFinish, farFinish};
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
    // The first scrub is small, its bushes in lines half a planer apart, so each pass takes two lines and
    // three passes clear it; the later crops get the full width, more bushes and closer together.
    case LevelTask::Plane:
        if (variant == 0) l.field = {{17.f * s, 0.f, 44.f}, 6, 6, 3.5f};
        else l.field = {{17.f * s, 0.f, 44.f + far}, 8 + variant, 6, 32.f / static_cast<float>(8 + variant)};
        break;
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
    case LevelTask::Plane:
    case LevelTask::Plow:
    case LevelTask::Sow:
    case LevelTask::Water:
    case LevelTask::Spray:
    case LevelTask::Harvest: return true;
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
    e.guides = Guides(e.task, e.crop, number, e.layout);
    return e;
}

} // namespace

LevelTask TaskOfLevel(int number) {
    static constexpr LevelTask kByDigit[] = {
        LevelTask::Wash,  LevelTask::Plane,  LevelTask::Plow,    LevelTask::Sow,     LevelTask::Water,
        LevelTask::Spray, LevelTask::Refuel, LevelTask::Harvest, LevelTask::Collect, LevelTask::Sell};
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
