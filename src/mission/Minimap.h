#pragma once
// Minimap: the HUD's small north-up map around the player's vehicle: the vehicle, the guide's target, the
// field's patches (worked and still to do) and the stations, shown or hidden with M.
#include "mission/MinimapProjection.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace tf {

class PlowingScript;

namespace ui {
class Image;
} // namespace ui

// Markers are images made under the panel as needed and named after what they show ("Vehicle", "Target",
// "Patch", "WorkedPatch", "Bush", "Station"); a target off the map sits on its edge, other markers off the map are
// hidden. Whether the map is shown is kept in the settings store ("hud.minimap").
class Minimap : public Script {
public:
    // The map square; hidden with the map (and with whatever holds it). Its widget's width is the map's size in
    // layout pixels.
    Ref<SceneObject> panel;
    // The vehicle at the centre; the guide's selected vehicle, else the object tagged "Player", when empty.
    Ref<SceneObject> vehicle;
    // Metres shown each way from the vehicle.
    float radius = 60.f;
    // Side of a patch's / bush's / station's / the vehicle's marker, canvas pixels.
    float patchMarker = 6.f;
    float bushMarker = 5.f;
    float stationMarker = 12.f;
    float vehicleMarker = 16.f;
    // The picture of the vehicle's marker: an arrow pointing up, turned to the heading. Registered by the HUD;
    // without it the marker is a turned square.
    static constexpr const char* kHeadingSprite = "HeadingArrow";

    // The player's choice: M toggles it even while the HUD holding the panel is hidden.
    bool shown() const;
    void SetShown(bool shown);
    // Where the map's last update put its centre.
    const MinimapProjection& projection() const { return projection_; }

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    SceneObject* Centre() const;
    void Mark(std::string_view kind, const Vector2& at, float side, float rotation = 0.f, const char* sprite = "");
    // The patches, bushes and stations, shown or not, in find order; searched again only after an object was made or
    // deleted (tags are given as objects are made), so hiding and showing them costs no search.
    void ListTagged();

    // A patch and whether it still has its work script when listed (losing it is a deletion, which lists again).
    struct ListedPatch {
        SceneObject* patch;
        const PlowingScript* work; // nullptr once counted: the script goes then
    };

    MinimapProjection projection_;
    std::vector<ListedPatch> patches_;
    std::vector<SceneObject*> bushes_;
    std::vector<SceneObject*> stations_;
    // The creation and deletion counts the lists were made at; while both hold, the lists are complete and alive.
    std::uint64_t listedAtCreations_ = 0;
    std::uint64_t listedAtDeletions_ = 0;
    std::vector<Ref<ui::Image>> markers_;
    size_t used_ = 0;
};

} // namespace tf
