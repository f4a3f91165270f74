#pragma once
// CheckInternetConnectivity_SMS: a connectivity checker with its own published instance (a second checker, used by
// nothing yet).
#include "ads/InternetPingChecker.h"
#include "platform/engine/Ref.h"

namespace tf {

class CheckInternetConnectivity_SMS : public InternetPingChecker {
public:
    // The first checker created, replaced only once it has been destroyed.
    static inline Ref<CheckInternetConnectivity_SMS> _instance;

protected:
    void Awake() override;
};

} // namespace tf
