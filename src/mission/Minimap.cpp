#include "mission/Minimap.h"

#include "mission/GuideTarget.h"
#include "mission/PlowingScript.h"
#include "platform/art/Palette.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/math/Heading.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Image.h"

#include <string>

namespace tf {
namespace {

constexpr const char* kShownKey = "hud.minimap";

// Work left is drawn in sandy earth, pale against the map's green; work done in the finish's green.
constexpr Color kVehicleColor = ZonePalette::guide;
constexpr Color kTargetColor = ZonePalette::danger;
constexpr Color kPatchColor = FarmPalette::dry;
constexpr Color kWorkedColor = ZonePalette::finish;
constexpr Color kStationColor = ZonePalette::drop;

constexpr const char* kPatchTag = "Patch";
constexpr const char* kBushTag = "Bushes";
constexpr const char* kStationTags[] = {"FiilingStation", "LoadingBay"};

Color ColorOf(std::string_view kind) {
    if (kind == "Vehicle") return kVehicleColor;
    if (kind == "Target") return kTargetColor;
    if (kind == "WorkedPatch") return kWorkedColor;
    if (kind == "Station") return kStationColor;
    // "Patch" and "Bush": work still to do.
    return kPatchColor;
}

} // namespace

bool Minimap::shown() const { return panel && panel->activeSelf(); }

void Minimap::SetShown(bool shown) {
    if (SceneObject* p = panel.get()) p->SetActive(shown);
    engine().store().SetInt(kShownKey, shown ? 1 : 0);
}

void Minimap::Start() {
    if (SceneObject* p = panel.get()) p->SetActive(engine().store().GetInt(kShownKey, 1) != 0);
}

void Minimap::Update() {
    if (Input::GetKeyDown(KeyCode::M)) SetShown(!shown());
}

SceneObject* Minimap::Centre() const { return GuidedVehicle(engine(), vehicle); }

void Minimap::Mark(std::string_view kind, const Vector2& at, float side, float rotation, const char* sprite) {
    SceneObject* holder = panel.get();
    if (used_ == markers_.size()) {
        markers_.emplace_back();
    }
    ui::Image* image = markers_[used_].get();
    if (!image) {
        SceneObject* o = engine().CreateObject("Marker", holder);
        image = o->AddComponent<ui::Image>();
        image->raycastTarget = false;
        markers_[used_] = image;
    }
    ++used_;
    SceneObject* o = image->gameObject();
    if (o->name != kind) o->name = std::string(kind);
    image->color = ColorOf(kind);
    image->rotation = rotation;
    if (image->sprite != sprite) image->sprite = sprite;
    image->SetRect(at.x - side * 0.5f, at.y - side * 0.5f, side, side);
    o->SetActive(true);
}

void Minimap::ListTagged() {
    const std::uint64_t creations = Object::CreationCount();
    const std::uint64_t deletions = Object::DeletionCount();
    if (creations == listedAtCreations_ && deletions == listedAtDeletions_) return;
    listedAtCreations_ = creations;
    listedAtDeletions_ = deletions;
    patches_.clear();
    for (SceneObject* patch : engine().FindGameObjectsWithTag(kPatchTag, true))
        patches_.push_back({patch, patch->GetComponent<PlowingScript>()});
    bushes_.clear();
    for (SceneObject* bush : engine().FindGameObjectsWithTag(kBushTag, true)) bushes_.push_back(bush);
    stations_.clear();
    for (const char* tag : kStationTags)
        for (SceneObject* station : engine().FindGameObjectsWithTag(tag, true)) stations_.push_back(station);
}

void Minimap::LateUpdate() {
    SceneObject* holder = panel.get();
    if (!holder || !holder->activeInHierarchy()) return;
    used_ = 0;
    projection_.radius = radius;
    // Markers are laid out in the panel's own units; the interface scale then grows them with it.
    if (auto* widget = holder->GetComponent<ui::Widget>()) projection_.size = widget->LayoutRect().width;
    if (SceneObject* centre = Centre()) {
        projection_.centre = centre->transform().position();
        // Listed before the first marker is placed: placing one may make an object.
        ListTagged();
        for (const ListedPatch& listed : patches_) {
            if (!listed.patch->activeInHierarchy()) continue;
            // A patch loses its work script once it has been counted; the field's last keeps it, worked.
            const char* kind = listed.work && !listed.work->Worked() ? "Patch" : "WorkedPatch";
            if (auto at = projection_.ToMap(listed.patch->transform().position())) Mark(kind, *at, patchMarker);
        }
        // A bush knocked down is hidden at once, before it is removed.
        for (SceneObject* bush : bushes_) {
            if (!bush->activeInHierarchy()) continue;
            if (auto at = projection_.ToMap(bush->transform().position())) Mark("Bush", *at, bushMarker);
        }
        for (SceneObject* station : stations_) {
            if (!station->activeInHierarchy()) continue;
            if (auto at = projection_.ToMap(station->transform().position())) Mark("Station", *at, stationMarker);
        }
        // The target is a diamond, the vehicle an arrow turned to its heading (north up, clockwise).
        if (Vector3 target; GuideTarget(target, centre))
            Mark("Target", projection_.ToMapEdge(target), stationMarker, 45.f);
        const Transform& t = centre->transform();
        Mark("Vehicle", projection_.ToMapEdge(projection_.centre), vehicleMarker, HeadingDegrees(t.forward(), t.up()),
             kHeadingSprite);
    }
    for (size_t i = used_; i < markers_.size(); ++i) {
        if (ui::Image* image = markers_[i].get()) image->gameObject()->SetActive(false);
    }
}

} // namespace tf
