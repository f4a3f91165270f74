#include "content/GameStatics.h"

#include "ads/AdsStatics.h"
#include "camera/CameraStatics.h"
#include "content/RewardRoutes.h"
#include "core/Data_Qor.h"
#include "core/SoundManager.h"
#include "crosspromo/CrossPromoStatics.h"
#include "frontend/FrontEndStatics.h"
#include "leftover/LeftoverStatics.h"
#include "mission/MissionStatics.h"
#include "platform/render/RenderStatics.h"

namespace tf::content {

void ResetGameStatics() {
    // Each game folder adds its statics here as it gains them.
    SoundManager::ResetInstance();
    ResetCrossPromoStatics();
    Data_Qor::ResetStatics();
    ResetFrontEndStatics();
    ResetLeftoverStatics();
    ResetMissionStatics();
    ResetRenderStatics();
    ResetCameraStatics();
    ResetAdsStatics();
    // The game installs these once at launch, before any scene runs.
    InstallRewardRoutes();
}

} // namespace tf::content
