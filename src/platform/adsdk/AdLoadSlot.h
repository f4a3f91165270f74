#pragma once
// AdLoadSlot: one ad of a stand-in network that loads in the background: empty, loading or ready.
#include "platform/adsdk/AdSdkConfig.h"

#include <functional>
#include <memory>
#include <string>

namespace tf {

class AdLoadSlot {
public:
    enum class State { Empty, Loading, Ready };

    AdLoadSlot();

    // The fill of a load for an ad unit: a unit without an identifier never fills.
    static AdFill FillFor(const AdFill& fill, const std::string& unitId);

    // Starts a load on the current engine's ad machinery, replacing a pending one (whose result never
    // comes). After the fill's delay the slot is ready and loaded runs, or it is empty again and failed
    // runs with the fill's message; both run on the main thread.
    void Load(const AdFill& fill, std::function<void()> loaded, std::function<void(const std::string&)> failed);
    // Forgets the ad and any pending load.
    void Clear();
    // Takes the ready ad to show it; false (and nothing changes) when none is ready.
    bool Take();

    State state() const { return inner_->state; }
    bool ready() const { return inner_->state == State::Ready; }

private:
    struct Inner {
        State state = State::Empty;
        unsigned generation = 0;
    };
    std::shared_ptr<Inner> inner_;
};

} // namespace tf
