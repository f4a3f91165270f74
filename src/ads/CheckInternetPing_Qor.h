#pragma once
// CheckInternetPing_Qor: a connectivity checker with its own published instance; the ad placements use it.
#include "ads/InternetPingChecker.h"
#include "platform/engine/Ref.h"

namespace tf {

class CheckInternetPing_Qor : public InternetPingChecker {
public:
    // The first checker created, replaced only once it has been destroyed.
    static inline Ref<CheckInternetPing_Qor> _instance;

protected:
    void Awake() override;
};

} // namespace tf
