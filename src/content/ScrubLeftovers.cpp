/*
 * Presses stones and tufts into the ground in two phases that share one list and one clock. While
 * the group is active, Flatten finds those under the working planer through a grid that File
 * builds once. When the group goes inactive, TakeOver runs a single time and queues the rest with
 * start times that grow with distance. Sink then animates whatever is listed, whichever phase
 * added it.
 */
#include "content/ScrubLeftovers.h"

#include "mission/MachinesTriggerObjects.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>

namespace tf::content {

void ScrubLeftovers::LateUpdate() {
    elapsed_ += Time::deltaTime();
    if (!swept_) {
        SceneObject* g = group.get();
        if (!g || !gameObject()->activeInHierarchy()) return;
        // The group's own flag is read, so a hidden parent does not count as the level being
        // planed.
        if (g->activeSelf()) {
            Flatten(*g);
        } else {
            // Hidden while its level plays: the planer is done with it.
            swept_ = true;
            TakeOver(*g);
        }
    }
    if (!leftovers_.empty()) Sink();
}

void ScrubLeftovers::File(const SceneObject& groupObject) {
    // Set before anything can fail, so a group without leftovers is not searched again each frame;
    // its empty grid makes Flatten stop early.
    filed_ = true;
    const Transform& g = groupObject.transform();
    float minX = 0.f, maxX = 0.f, minZ = 0.f, maxZ = 0.f;
    bool any = false;
    for (const Transform* child : g.children()) {
        if (child->gameObject()->CompareTag("Bushes")) continue;
        const Vector3 at = child->localPosition();
        // The first leftover sets all four bounds; starting from 0 would stretch the grid to the
        // group's origin.
        minX = any ? std::min(minX, at.x) : at.x;
        maxX = any ? std::max(maxX, at.x) : at.x;
        minZ = any ? std::min(minZ, at.z) : at.z;
        maxZ = any ? std::max(maxZ, at.z) : at.z;
        any = true;
    }
    if (!any || cellSize <= 0.f) return;
    originX_ = minX;
    originZ_ = minZ;
    // The extra one makes room for the furthest leftover: with x from -5 to 4 and squares of 2, 9
    // / 2 gives 4, and index 4 needs 5 columns.
    columns_ = static_cast<int>((maxX - minX) / cellSize) + 1;
    rows_ = static_cast<int>((maxZ - minZ) / cellSize) + 1;
    cells_.assign(static_cast<size_t>(columns_ * rows_), {});
    for (const Transform* child : g.children()) {
        SceneObject* o = child->gameObject();
        if (o->CompareTag("Bushes")) continue;
        const Vector3 at = child->localPosition();
        const int column = static_cast<int>((at.x - originX_) / cellSize);
        const int row = static_cast<int>((at.z - originZ_) / cellSize);
        cells_[static_cast<size_t>(row * columns_ + column)].push_back(o);
    }
}

void ScrubLeftovers::Flatten(SceneObject& groupObject) {
    MachinesTriggerObjects* planer = MachinesTriggerObjects::Working();
    const auto* zone = planer ? planer->GetComponent<BoxCollider>() : nullptr;
    if (!zone) return;
    // Filed on first use, from where the leftovers stand then; the squares are not updated if one
    // moves later.
    if (!filed_) File(groupObject);
    if (cells_.empty()) return;
    const Transform& p = planer->transform();
    const Transform& g = groupObject.transform();
    const Vector3 half = zone->size() * 0.5f;
    const Vector3 centre = p.TransformPoint(zone->center());
    // The planer's footprint, bounded in the group's ground squares.
    float minX = 0.f, maxX = 0.f, minZ = 0.f, maxZ = 0.f;
    // The two bits of i pick the signs, giving all four corners. All are needed because the planer
    // may be turned against the group's axes.
    for (int i = 0; i < 4; ++i) {
        const Vector3 corner = g.InverseTransformPoint(centre + p.right() * ((i & 1) ? half.x : -half.x) +
                                                       p.forward() * ((i & 2) ? half.z : -half.z));
        minX = i ? std::min(minX, corner.x) : corner.x;
        maxX = i ? std::max(maxX, corner.x) : corner.x;
        minZ = i ? std::min(minZ, corner.z) : corner.z;
        maxZ = i ? std::max(maxZ, corner.z) : corner.z;
    }
    const auto square = [this](float v, float origin, int count) {
        return std::clamp(static_cast<int>(std::floor((v - origin) / cellSize)), 0, count - 1);
    };
    // Checked before clamping, which would otherwise send a planer outside the grid to search its
    // edge squares.
    if (maxX < originX_ || maxZ < originZ_ || minX > originX_ + static_cast<float>(columns_) * cellSize ||
        minZ > originZ_ + static_cast<float>(rows_) * cellSize)
        return;
    for (int row = square(minZ, originZ_, rows_); row <= square(maxZ, originZ_, rows_); ++row) {
        for (int column = square(minX, originX_, columns_); column <= square(maxX, originX_, columns_); ++column) {
            std::vector<Ref<SceneObject>>& cell = cells_[static_cast<size_t>(row * columns_ + column)];
            for (Ref<SceneObject>& ref : cell) {
                SceneObject* o = ref.get();
                if (!o) continue;
                // The bounds cover more ground than a turned planer, so each leftover is tested
                // again in the planer's own axes. Height is ignored.
                const Vector3 local = p.InverseTransformPoint(o->transform().position()) - zone->center();
                if (Mathf::Abs(local.x) > half.x || Mathf::Abs(local.z) > half.z) continue;
                Transform& t = o->transform();
                leftovers_.push_back({o, t.localPosition(), t.localScale(), elapsed_, true});
                // Each is pressed once: it leaves its square.
                ref = nullptr;
            }
            // Removal waits until the loop over the square is done, since erasing inside it would
            // invalidate the iteration.
            std::erase_if(cell, [](const Ref<SceneObject>& ref) { return !ref; });
        }
    }
}

void ScrubLeftovers::TakeOver(SceneObject& groupObject) {
    // What the planer was still pressing goes down with the group.
    for (Leftover& l : leftovers_)
        if (SceneObject* o = l.object.get()) o->SetActive(false);
    leftovers_.clear();
    Transform& g = groupObject.transform();
    // The last bush is still a child (hidden) until the frame ends: the wave starts where it fell.
    Vector3 origin = g.position();
    // Collected first because changing parents alters the child list being walked. If several
    // bushes are hidden, the last in child order sets the origin; with none, it is the group's
    // position.
    std::vector<SceneObject*> taken;
    for (Transform* child : g.children()) {
        SceneObject* o = child->gameObject();
        if (o->CompareTag("Bushes")) {
            if (!o->activeSelf()) origin = child->position();
        } else if (o->activeSelf()) {
            taken.push_back(o);
        }
    }
    for (SceneObject* o : taken) {
        Transform& t = o->transform();
        // Children of a hidden group are not drawn, so they move under this object. The local
        // position and scale are read afterwards, since Sink writes them relative to the new
        // parent.
        t.SetParent(&transform(), true);
        // Distance is measured on the ground only. At a speed of 30, a leftover 15 m away starts
        // 0.5 s later; a speed of 0 starts all at once.
        const float distance = Vector3{t.position().x - origin.x, 0.f, t.position().z - origin.z}.magnitude();
        leftovers_.push_back(
            {o, t.localPosition(), t.localScale(), elapsed_ + (waveSpeed > 0.f ? distance / waveSpeed : 0.f), false});
    }
}

void ScrubLeftovers::Sink() {
    // Unfinished entries are moved to the front in place; kept never passes the entry being read,
    // so nothing unread is overwritten.
    size_t kept = 0;
    for (Leftover& l : leftovers_) {
        SceneObject* o = l.object.get();
        if (!o) continue;
        // Negative until the wave arrives, which leaves the leftover as it stood. A sinkSeconds of
        // 0 finishes every entry at once, without waiting for its start time.
        const float t = sinkSeconds > 0.f ? (elapsed_ - l.startsAt) / sinkSeconds : 1.f;
        if (t >= 1.f) {
            if (l.kept) o->SetActive(false);
            else engine().Destroy(o);
            continue;
        }
        const float k = Mathf::SmoothStep(0.f, 1.f, std::max(t, 0.f));
        // Worked out from the saved position and scale, so frames do not add up errors. Halfway
        // through, k is 0.5: with a depth of 0.4 it is 0.2 down and half size.
        o->transform().SetLocalPosition(l.position - Vector3{0.f, sinkDepth * k, 0.f});
        o->transform().SetLocalScale(l.scale * (1.f - k));
        leftovers_[kept++] = l;
    }
    leftovers_.resize(kept);
}

} // namespace tf::content
