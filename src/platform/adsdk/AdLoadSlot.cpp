/*
 * Simulates the background load of one ad: Load schedules a delayed callback that makes the slot
 * ready or empty, and Take uses up a ready ad. A generation number, raised by Load and Clear,
 * tells a callback whether it is still wanted.
 */
#include "platform/adsdk/AdLoadSlot.h"

#include "platform/adsdk/AdSdk.h"

namespace tf {

AdLoadSlot::AdLoadSlot() : inner_(std::make_shared<Inner>()) {}

AdFill AdLoadSlot::FillFor(const AdFill& fill, const std::string& unitId) {
    if (!unitId.empty()) return fill;
    return {false, fill.loadDelay, "Invalid ad unit id"};
}

void AdLoadSlot::Load(const AdFill& fill, std::function<void()> loaded,
                      std::function<void(const std::string&)> failed) {
    inner_->state = State::Loading;
    const unsigned generation = ++inner_->generation;
    std::weak_ptr<Inner> weak = inner_;
    AdSdk::Current().After(fill.loadDelay,
                           [weak, generation, fill, loaded = std::move(loaded), failed = std::move(failed)] {
                               auto inner = weak.lock();
                               // Locking fails when the slot is gone. After a second Load the
                               // first callback holds 1 against 2 and stops here.
                               if (!inner || inner->generation != generation) return;
                               // Set before the callbacks run, so loaded can already call Take.
                               inner->state = fill.fill ? State::Ready : State::Empty;
                               if (fill.fill) {
                                   if (loaded) loaded();
                               } else if (failed) {
                                   failed(fill.failMessage);
                               }
                           });
}

void AdLoadSlot::Clear() {
    inner_->state = State::Empty;
    ++inner_->generation;
}

bool AdLoadSlot::Take() {
    if (inner_->state != State::Ready) return false;
    inner_->state = State::Empty;
    return true;
}

} // namespace tf
