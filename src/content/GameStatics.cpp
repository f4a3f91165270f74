#include "content/GameStatics.h"

#include "core/SoundManager.h"
#include "mission/MissionStatics.h"

namespace tf::content {

void ResetGameStatics() {
    // Each game folder adds its statics here as it gains them.
    SoundManager::ResetInstance();
    ResetMissionStatics();
}

} // namespace tf::content
