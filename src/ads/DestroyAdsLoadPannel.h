#pragma once
// DestroyAdsLoadPannel: an ad-loading overlay that removes itself shortly after it is shown.
#include "platform/engine/Script.h"

namespace tf {

class DestroyAdsLoadPannel : public Script {
public:
    static constexpr float kLifetime = 0.3f; // seconds of game time

protected:
    void OnEnable() override;
};

} // namespace tf
