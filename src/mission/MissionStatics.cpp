/*
 * Puts the static state shared by the mission scripts back in one call. Statics outlive the scene
 * objects that set them, so without this a new session in the same process would begin with the
 * flags and instances of the last one.
 */
#include "mission/MissionStatics.h"

#include "mission/ChangeEnviroment.h"
#include "mission/HudAdHooks.h"
#include "mission/LevelCompleteScript.h"
#include "mission/LevelIntro.h"
#include "mission/LevelManger.h"
#include "mission/LevelWiseTractors.h"
#include "mission/MachinesTriggerObjects.h"
#include "mission/ObjectiveHandler.h"
#include "mission/PlowingScript.h"
#include "mission/SliderHandler.h"
#include "mission/TimeController.h"
#include "mission/UIManagerObject.h"
#include "mission/ZoneProgress.h"

namespace tf {

void ResetMissionStatics() {
    LevelManger::instance = nullptr;
    LevelWiseTractors::instance = nullptr;
    ObjectiveHandler::instance = nullptr;
    UIManagerObject::instance = nullptr;
    ZoneProgress::instance = nullptr;
    ChangeEnviroment::Instance = nullptr;
    // LevelSpawningManager takes its replay path while this is set.
    LevelCompleteScript::oneTimeInstantiate = false;
    LevelCompleteScript::PanelDecider = false;
    TimeController::isTimeOver = false;
    TimeController::isGamePaused = false;
    LevelIntro::running = 0;
    // LevelWiseTractors::Start clears this flag and the next one as well, at the start of each
    // run.
    PlowingScript::Done = false;
    MachinesTriggerObjects::Done = false;
    SliderHandler::ResetValues();
    HudAdHooks::Reset();
}

} // namespace tf
