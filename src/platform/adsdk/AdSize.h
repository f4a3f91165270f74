#pragma once
// AdSize: a banner's size in density-independent pixels, fixed or derived from the screen.
namespace tf {

class AdSize {
public:
    // Fixed: width x height. FullWidth: the screen's width. AnchoredAdaptive: a given width, height from it.
    enum class Type { Fixed, FullWidth, AnchoredAdaptive };

    static const AdSize Banner;
    static const AdSize SmartBanner;
    static const AdSize MediumRectangle;
    static const AdSize IABBanner;
    static const AdSize Leaderboard;

    // A banner as wide as width that keeps to the current orientation's banner heights.
    static AdSize GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width);

    constexpr AdSize(int width, int height, Type type = Type::Fixed) : width_(width), height_(height), type_(type) {}

    // FullWidth sizes report 0 here; the screen decides.
    int Width() const { return width_; }
    int Height() const { return height_; }
    Type type() const { return type_; }
    bool operator==(const AdSize&) const = default;

private:
    int width_;
    int height_;
    Type type_;
};

inline constexpr AdSize AdSize::Banner{320, 50};
inline constexpr AdSize AdSize::SmartBanner{0, 50, AdSize::Type::FullWidth};
inline constexpr AdSize AdSize::MediumRectangle{300, 250};
inline constexpr AdSize AdSize::IABBanner{468, 60};
inline constexpr AdSize AdSize::Leaderboard{728, 90};

} // namespace tf
