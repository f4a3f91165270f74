#include "content/GameStatics.h"

#include "core/SoundManager.h"
#include "crosspromo/CrossPromoStatics.h"
#include "mission/MissionStatics.h"
#include "platform/render/RenderStatics.h"

namespace tf::content {

void ResetGameStatics() {
    // Each game folder adds its statics here as it gains them.
    SoundManager::ResetInstance();
    ResetCrossPromoStatics();
    ResetMissionStatics();
    ResetRenderStatics();
}

} // namespace tf::content
