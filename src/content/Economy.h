#pragma once
// Economy: the coin prices of the menu's unlocks and the store's video offers.
//
// Balance: a mission pays a few hundred coins and a rewarded video 1000, so a pro machine costs about one
// crop's worth of its missions (or two videos), the pro tractor about a whole crop, and the store's
// offers give a bonus for watching several videos in a row rather than one at a time.
#include <array>

namespace tf::content {

struct StoreOffer {
    int videos; // rewarded videos to watch
    int coins;  // paid once they are watched
};

struct Economy {
    static constexpr int kProTractor = 5000; // also the garage's second entry: the same tractor
    // Pro machines, by the last digit of their levels.
    static constexpr int kProPlanner = 1500;   // 1, 11, 21
    static constexpr int kProPlow = 1500;      // 2, 12, 22
    static constexpr int kProSeeder = 2000;    // 3, 13, 23
    static constexpr int kProTanker = 2000;    // 4, 14, 24
    static constexpr int kProRobot = 3000;     // 5, 15, 25
    static constexpr int kProHarvester = 3500; // 7, 17, 27
    // Store offers 1, 2 and 3.
    static constexpr std::array<StoreOffer, 3> kOffers{{{3, 4000}, {5, 7500}, {10, 18000}}};
};

} // namespace tf::content
