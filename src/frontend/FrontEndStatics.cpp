/*
 * Drops the static screen references, the quality override for the run (-1 means none) and the
 * installed rewarded-video call.
 */
#include "frontend/FrontEndStatics.h"

#include "frontend/DogSelectionManager.h"
#include "frontend/MainMenuManager.h"
#include "frontend/ScreenAdHooks.h"
#include "frontend/StoreScript.h"

namespace tf {

void ResetFrontEndStatics() {
    DogSelectionManager::instance = nullptr;
    MainMenuManager::instance = nullptr;
    MainMenuManager::qualityForRun = -1;
    StoreScript::instance = nullptr;
    ScreenAdHooks::Reset();
}

} // namespace tf
