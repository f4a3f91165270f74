#pragma once
// The reward kinds paid by screens above the reward router, wired to those screens.
namespace tf::content {

// Points the store-video and doubled-payout rewards at the open store screen and level-complete panel.
void InstallRewardRoutes();

} // namespace tf::content
