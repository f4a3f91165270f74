#pragma once
// StoreScript: the coin store's video counter; each offer pays its coins once enough rewarded videos were watched for
// it.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace tf {

// Offers are numbered from 1: offer n sits at list position n - 1 and counts under "GetWatchVideo<n>",
// so the progress shown after a restart is the progress that was counted.
class StoreScript : public Script {
public:
    // The open store, published on its first frame.
    static inline Ref<StoreScript> instance;

    std::vector<int> numberOfvideo;             // videos needed by each offer
    std::vector<int> reward;                    // coins paid by each offer
    std::vector<Ref<ui::Text>> watchvideoCount; // progress label of each offer, "2 / 5"
    std::vector<Ref<ui::Text>> rewardText;      // coin label of each offer
    Ref<ui::Text> money;                        // coin balance
    Ref<ui::Text> cashtext;                     // coin balance, second place
    int CurrentVideoNo = 0;                     // offer whose video is being watched; 0 = none yet
    int nextvideoNo = 0;                        // running offer number while the labels are filled

    // Saved key of an offer's video counter.
    static std::string CounterKey(int offer);

    // An offer button: remembers the offer, labels the reward kind and asks for a rewarded video.
    void ShowRewardedAd(int offer);
    // Counts one completed video for CurrentVideoNo and pays the offer when its count is reached.
    void WatchStatus();

protected:
    void Start() override;
    void Update() override;

private:
    void ShowProgress(int offer);
    void ShowBalance();
};

} // namespace tf
