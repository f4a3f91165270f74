/*
 * Sets up the run from saved preferences and then serves requests about its vehicle and coins.
 * Start publishes the instance and fills currentLevel and selectPlayer, which the positioning and
 * reset methods rely on, so it has to run before them. Without a chosen vehicle, those methods do
 * nothing.
 */
#include "mission/LevelManger.h"

#include "core/PrefsManager.h"
#include "core/SceneAccess.h"
#include "core/SoundManager.h"
#include "mission/HarvestLevels.h"
#include "mission/ResetSpot.h"
#include "platform/engine/Log.h"
#include "platform/math/Heading.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"

#include <optional>
#include <string>

namespace tf {

void LevelManger::Start() {
    instance = this;
    const int level = PrefsManager::GetCurrentLevel();
    // Saved levels count from 1, the per-level lists from 0: level 7 opens entry 6.
    currentLevel = level - 1;

    const int selected = PrefsManager::GetSelectedPlayerValue();
    // On harvest levels the saved vehicle choice is ignored and the harvester comes from its own
    // list, by the pro setting.
    if (IsHarvestLevel(level)) {
        const bool pro = PrefsManager::GetHarvestorPro() == 1;
        Log::Info(pro ? "Pro Harvestor On" : "Free Harvestor On");
        selectPlayer = ObjectAt(SecondPlayers, pro ? 1 : 0, "SecondPlayers");
    } else {
        selectPlayer = ObjectAt(Players, selected, "Players");
    }
    Log::Info(std::to_string(selected) + " Selected player is ");

    SetShown(ObjectAt(Levels, currentLevel, "Levels"), true);
    coincounter = 0;

    if (PrefsManager::GetGameMode() == "free" && PrefsManager::GetCoinMode() == 1) SetShown(allCoins, true);

    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudio(sound->BgSound);
}

void LevelManger::ActivePlayerAtPosition() {
    Log::Info("ActivePlayerAtPosition");
    SceneObject* player = selectPlayer.get();
    SceneObject* pose = ObjectAt(playerposition, currentLevel, "playerposition");
    if (!player || !pose) return;
    player->transform().SetPositionAndRotation(pose->transform().position(), pose->transform().rotation());
}

void LevelManger::ResetPlayer() {
    SceneObject* player = selectPlayer.get();
    if (!player) return;
    Transform& t = player->transform();
    // Taken before the rotation is overwritten; keeping only the heading drops pitch and roll, so
    // the vehicle lands upright facing the way it did.
    const float heading = HeadingDegrees(t.forward(), t.up());
    const Quaternion upright = Quaternion::Euler(0.f, heading, 0.f);
    const Vector3 lifted = t.position() + Vector3(0.f, 5.f, 0.f);
    Vector3 spot = lifted;
    // Lifted into or over something solid (a shed it fell against): the nearest free ground instead.
    if (groundLayers != 0) {
        const ResetSpot search(*player, heading, groundLayers);
        // The search runs only when no ground is found below the lifted point. If it finds no free
        // ground either, spot keeps the plain 5-unit lift.
        if (!search.GroundBelow(lifted)) {
            if (std::optional<Vector3> ground = search.NearestFreeGround(lifted)) {
                // Ground found at height 2 puts the vehicle at 2.3, not at the 5-unit lift.
                spot = *ground + Vector3(0.f, kSetDownHeight, 0.f);
                Log::Info("Reset: moved to free ground");
            }
        }
    }
    t.SetPositionAndRotation(spot, upright);
    // A tumbling vehicle must not keep tumbling.
    if (Rigidbody* body = player->GetComponent<Rigidbody>()) {
        body->SetVelocity(Vector3::zero());
        body->SetAngularVelocity(Vector3::zero());
    }
}

void LevelManger::AddCoins(int coin) {
    // The count is updated before the label is looked up, so coins still count when there is no
    // counter to show them. The sum saturates instead of overflowing.
    coincounter = Mathf::SaturatingAdd(coincounter, coin);
    SceneObject* counter = cointoshow.get();
    Transform* label = counter ? counter->transform().GetChild(0) : nullptr;
    if (ui::Text* text = label ? label->gameObject()->GetComponent<ui::Text>() : nullptr)
        text->text = std::to_string(coincounter);
}

} // namespace tf
