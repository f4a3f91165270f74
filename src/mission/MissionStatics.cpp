#include "mission/MissionStatics.h"

#include "mission/HudAdHooks.h"
#include "mission/LevelCompleteScript.h"
#include "mission/LevelManger.h"
#include "mission/LevelWiseTractors.h"
#include "mission/ObjectiveHandler.h"
#include "mission/PlowingScript.h"
#include "mission/TimeController.h"
#include "mission/UIManagerObject.h"

namespace tf {

void ResetMissionStatics() {
    LevelManger::instance = nullptr;
    LevelWiseTractors::instance = nullptr;
    ObjectiveHandler::instance = nullptr;
    UIManagerObject::instance = nullptr;
    LevelCompleteScript::oneTimeInstantiate = false;
    LevelCompleteScript::PanelDecider = false;
    TimeController::isTimeOver = false;
    TimeController::isGamePaused = false;
    PlowingScript::Done = false;
    HudAdHooks::Reset();
}

} // namespace tf
