/*
 * Follows VideoAds placements through start-up, loading, showing and the result handed to the
 * caller. Initialize starts the loads, Show uses up a loaded placement and starts the next load,
 * and the result callback runs on a later frame, after the video is closed or could not be shown.
 * The tests therefore step frames between a call and its check.
 */
#include "AdSdkFixture.h"
#include "platform/adsdk/VideoAds.h"
#include "platform/ui/PressButton.h"

#include <vector>

namespace tf::test {
namespace {

class VideoAdsStandIn : public AdSdkFixture {
protected:
    // The callback holds the fixture's pointer and appends to its list, so results from several
    // shows build up in order within a test.
    ShowOptions Recording() {
        return ShowOptions{[this](VideoAdResult r) { results.push_back(r); }};
    }
    std::vector<VideoAdResult> results;
};

TEST_F(VideoAdsStandIn, PlacementsLoadAfterTheStartUpAndAgainAfterEachShow) {
    EXPECT_FALSE(VideoAds::IsReady());
    VideoAds::Initialize("game", false);
    EXPECT_EQ(VideoAds::Of(*engine).gameId(), "game");
    LetLoadsFinish();
    EXPECT_TRUE(VideoAds::IsReady());
    EXPECT_TRUE(VideoAds::IsReady(VideoAds::kRewardedPlacement));
    EXPECT_FALSE(VideoAds::IsReady("unknown"));

    VideoAds::Show(VideoAds::kRewardedPlacement, Recording());
    EXPECT_FALSE(VideoAds::IsReady(VideoAds::kRewardedPlacement));
    EXPECT_TRUE(overlay().rewarded());
    WatchVideo();
    EXPECT_TRUE(results.empty()) << "the result comes when the video is closed";
    ASSERT_TRUE(ui::PressButton(*engine, "HouseAdClose"));
    Step();
    EXPECT_EQ(results, std::vector<VideoAdResult>{VideoAdResult::Finished});
    // No second Initialize is needed: the reload follows from the show.
    LetLoadsFinish();
    EXPECT_TRUE(VideoAds::IsReady(VideoAds::kRewardedPlacement)) << "loaded again";
}

TEST_F(VideoAdsStandIn, SkippedAndUnavailableVideosSaySo) {
    VideoAds::Initialize("game");
    VideoAds::Show(VideoAds::kRewardedPlacement, Recording()); // not loaded yet
    EXPECT_TRUE(results.empty()) << "results come at the next frame";
    Step();
    EXPECT_EQ(results, std::vector<VideoAdResult>{VideoAdResult::Failed});

    LetLoadsFinish();
    VideoAds::Show("", Recording());
    EXPECT_FALSE(overlay().rewarded());
    StepSeconds(1.f);
    ASSERT_TRUE(ui::PressButton(*engine, "HouseAdSkip"));
    Step();
    EXPECT_EQ(results, (std::vector<VideoAdResult>{VideoAdResult::Failed, VideoAdResult::Skipped}));

    // The video loaded earlier still plays. The setting only meets the reload that follows the
    // show, which then finds nothing.
    sdk().config.video.rewarded.fill = false;
    VideoAds::Show(VideoAds::kRewardedPlacement, Recording());
    WatchVideo();
    ASSERT_TRUE(ui::PressButton(*engine, "HouseAdClose"));
    LetLoadsFinish();
    EXPECT_FALSE(VideoAds::IsReady(VideoAds::kRewardedPlacement)) << "the reload found no fill";
}

TEST_F(VideoAdsStandIn, ASecondStartUpKeepsWhatIsLoaded) {
    VideoAds::Initialize("game");
    LetLoadsFinish();
    VideoAds::Initialize("game");
    // No frame has passed since the second call, so a placement that had to load again would not
    // be ready here.
    EXPECT_TRUE(VideoAds::IsReady());
    EXPECT_EQ(VideoAds::Of(*engine).initializeCount(), 2);
}

} // namespace
} // namespace tf::test
