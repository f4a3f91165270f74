#include "platform/adsdk/AdSize.h"

#include <algorithm>

namespace tf {

AdSize AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) {
    // Anchored banners stay between the standard and the leaderboard heights.
    const int w = std::max(width, 0);
    return {w, std::clamp(w * 15 / 100, 50, 90), Type::AnchoredAdaptive};
}

} // namespace tf
