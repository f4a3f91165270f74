#pragma once
// AdPosition: where the AdMob-style network places a banner on the screen.
namespace tf {

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

} // namespace tf
