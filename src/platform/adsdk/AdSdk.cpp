/*
 * Runs the shared clockwork of the ad networks: a queue of events and a list of timed work, both
 * drained by FrameBegin. Events go first, then the work that has fallen due. Only the event queue
 * is locked, so After belongs on the main thread while Post does not have to.
 */
#include "platform/adsdk/AdSdk.h"

#include "platform/adsdk/AdSdkError.h"
#include "platform/adsdk/HouseAdOverlay.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/files/Files.h"

#include <algorithm>
#include <exception>

namespace tf {
namespace {
// A handler that fails must not take the frame down with it.
void RunGuarded(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string("Ad event handler failed: ") + e.what());
    }
}
} // namespace

AdSdk& AdSdk::Of(Engine& engine) {
    if (AdSdk* sdk = engine.GetModule<AdSdk>()) return *sdk;
    return engine.AddModule<AdSdk>(engine, AdSdkConfig::Load(Files::PersistentDataPath() / AdSdkConfig::kFileName));
}

AdSdk& AdSdk::Current() { return Of(Engine::Get()); }

AdSdk::AdSdk(Engine& engine, AdSdkConfig c) : config(std::move(c)), engine_(engine) {}

AdSdk::~AdSdk() = default;

void AdSdk::Post(std::function<void()> event) {
    std::lock_guard lock(eventsMutex_);
    events_.push_back(std::move(event));
}

void AdSdk::After(float seconds, std::function<void()> work) {
    // The due time is absolute, and a negative delay counts as zero. The running number keeps
    // equal due times in the order they were added.
    work_.push_back({engine_.time().unscaledTime + std::max(0.f, seconds), nextOrder_++, std::move(work)});
}

HouseAdOverlay& AdSdk::overlay() {
    if (HouseAdOverlay* o = overlay_.get()) return *o;
    HouseAdOverlay* built = HouseAdOverlay::Build(engine_);
    overlay_ = built;
    return *built;
}

void AdSdk::ThrowIfUnavailable(const AdNetworkFill& network) {
    if (!network.error.empty()) throw AdSdkError(network.error);
}

void AdSdk::FrameBegin() {
    // Swapping the queue out lets the lock go before handlers run, so a handler can call Post
    // without deadlock; what it posts waits for the next frame.
    std::vector<std::function<void()>> events;
    {
        std::lock_guard lock(eventsMutex_);
        events.swap(events_);
    }
    for (auto& e : events) RunGuarded(e);

    // Work due now, in the order it fell due; work it starts waits for a later frame.
    const double now = engine_.time().unscaledTime + 1e-5; // frame steps add up with rounding
    std::vector<Timed> due;
    // Later work stays in front and due work moves to the tail. At time 2, items due at 3, 2 and
    // 1.5 leave 3 in work_ and run 1.5, then 2. The due items are moved out first because After
    // may grow work_ while they run.
    auto later = std::stable_partition(work_.begin(), work_.end(), [&](const Timed& t) { return t.due > now; });
    std::move(later, work_.end(), std::back_inserter(due));
    work_.erase(later, work_.end());
    std::sort(due.begin(), due.end(),
              [](const Timed& a, const Timed& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    for (auto& t : due) RunGuarded(t.work);
}

} // namespace tf
