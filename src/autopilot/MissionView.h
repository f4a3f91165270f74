#pragma once
// MissionView: what the autopilot reads of a running mission, the way a player reads the screen: the guide
// path on show, the finish flag, the machine the vehicle carries and the patches still to work, the zones
// to drive into, and which ending the HUD shows.
#include "autopilot/FieldCoverage.h"
#include "mission/PlowingScript.h"
#include "platform/engine/KeptFind.h"
#include "platform/engine/KeptTagFind.h"
#include "platform/engine/Object.h"
#include "platform/math/Vector3.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

class Engine;
class SceneObject;

// How a run ended, as the HUD shows it.
enum class RunOutcome { Running, Complete, Failed, TimeUp };

// The guide path on show: its object and its arrows in driving order.
struct GuidePath {
    InstanceId id = 0;
    std::vector<Vector3> points;
};

// A machine with a work zone that the vehicle carries, and what it works.
struct WorkTool {
    CoverageTool reach;
    bool bushes = false; // the planer clears bushes; the other machines work patches
};

class MissionView {
public:
    // Searches a reader keeps from one look to the next, made again only after the scene changed.
    struct KeptSearches {
        KeptFind<PlowingScript> patch;
        KeptTagFind bush{"Bushes"};
    };

    explicit MissionView(Engine& engine, KeptSearches* kept = nullptr) : engine_(engine), kept_(kept) {}

    RunOutcome Outcome() const;
    // The failure statement on the level fail panel.
    std::string FailStatement() const;
    bool StatementShown() const;
    bool RateOfferShown() const;

    std::optional<GuidePath> ActivePath() const;
    // The level's finish zone while it is shown.
    SceneObject* ShownFinish() const;
    // The vehicle the run drives (tractor or harvester), nullptr when none is shown.
    SceneObject* Vehicle() const;

    std::optional<WorkTool> ToolOn(const SceneObject& vehicle) const;
    // Positions of what the tool has still to work (empty once the field's work is done).
    std::vector<Vector3> Targets(const WorkTool& tool) const;
    // Targets is not empty (without listing them).
    bool HasTargets(const WorkTool& tool) const;
    // The nearest shown object with the tag, nullptr when there is none.
    SceneObject* Nearest(std::string_view tag, const Vector3& from) const;
    // The vehicle carries a load that can fall off.
    static bool CarriesLoad(const SceneObject& vehicle);

private:
    Engine& engine_;
    KeptSearches* kept_;
};

} // namespace tf
