/*
 * Turns the vehicle's trigger contacts into mission steps: the zone's tag picks a handler, which
 * drives the HUD, the guide, the finish point and the carried machines. IsOnce lets one ending
 * through, whether enter or stay sees it first. Machine zones act on a delay: each stay step
 * starts a TimeCount routine, a finished one sets doneForStay, and then a shared done flag decides
 * between picking up and setting down. Stations instead read the HUD's fill bar on each stay step.
 * The overlay methods change stored colours and push them to the materials.
 */
#include "mission/TriggerObject.h"

#include "core/PrefsManager.h"
#include "core/SceneAccess.h"
#include "mission/CrashZone.h"
#include "mission/FillingScript.h"
#include "mission/LevelManger.h"
#include "mission/MachinesTriggerObjects.h"
#include "mission/MissionGuide.h"
#include "mission/PlowingScript.h"
#include "mission/UIManagerObject.h"
#include "mission/ZoneProgress.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Device.h"
#include "platform/engine/Time.h"
#include "platform/net/Network.h"
#include "platform/packages/VehicleController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"

namespace tf {

// How a machine zone's tag picks its done flag, the carried machine and whether the vehicle's parts snap.
struct TriggerObject::MachineRule {
    bool trolley;
    // Points at a static flag, so clearing it in SetDown is seen by its other readers. False makes
    // the zone pick up, true makes it set down.
    bool* done;
    int pickUp;  // AttachMachines entry shown by a pick-up
    int setDown; // AttachMachines entry hidden by a set-down
    bool snap;
};

namespace {

// Used twice: the count before a machine zone acts, and the time the vehicle is then held.
constexpr float kStaySeconds = 3.f;
constexpr float kPlowDrop = 0.6f;
constexpr float kStationFull = 0.97f;
constexpr int kCoinValue = 10;
// How long the pick-up sparkle keeps emitting; its sparks then fade out on their own.
constexpr float kCoinBurstSeconds = 0.25f;

bool IsSaleLevel(int level) { return level == 9 || level == 19 || level == 29; }

// The set-down stand's extra child of a trolley level, or -1.
int TrolleyExtraChild(int level) {
    switch (level) {
    case 8:
    case 9:
    case 19:
    case 29: return 2;
    case 18: return 3;
    case 28: return 4;
    default: return -1;
    }
}

// Dirt rises by a tenth per level within each block of ten: level 1 gives 0 and level 10 gives
// 0.9, while level 11 gives 0.1 and level 20 gives 1.
float DirtOfLevel(int level) {
    if (level >= 1 && level <= 10) return static_cast<float>(level - 1) / 10.f;
    if (level >= 11 && level <= 20) return static_cast<float>(level - 10) / 10.f;
    if (level >= 21 && level <= 30) return static_cast<float>(level - 20) / 10.f;
    return 0.f;
}

UIManagerObject* Hud() { return UIManagerObject::instance.get(); }

// A non-null result also proves that the HUD and its Filling exist; InStation and LeaveStation
// rely on that when they use Hud() without a check.
SceneObject* FillingBar() {
    UIManagerObject* hud = Hud();
    ui::Image* bar = hud ? hud->Filling.get() : nullptr;
    return bar ? bar->gameObject() : nullptr;
}

} // namespace

// Entries 0 and 1 each serve two tags, so a tag alone does not identify a list entry's model; the
// harvest and maize tags differ from their counterparts in not snapping.
std::optional<TriggerObject::MachineRule> TriggerObject::RuleFor(std::string_view tag) {
    bool* fieldDone = &PlowingScript::Done;
    if (tag == "GroundMachine") return MachineRule{false, &MachinesTriggerObjects::Done, 0, 0, true};
    if (tag == "PlowingMachine") return MachineRule{false, fieldDone, 1, 1, true};
    if (tag == "SeedsMachine") return MachineRule{false, fieldDone, 2, 2, true};
    if (tag == "WaterTankMachine") return MachineRule{false, fieldDone, 3, 3, true};
    if (tag == "HarvestMachine") return MachineRule{false, fieldDone, 0, 0, false};
    if (tag == "MaizeMachine") return MachineRule{false, fieldDone, 1, 1, false};
    if (tag == "TrollyMachine")
        return MachineRule{true, fieldDone, IsSaleLevel(PrefsManager::GetCurrentLevel()) ? 5 : 4, 4, true};
    return std::nullopt;
}

// The materials supply the base colours and only alpha is replaced, so enabling again drops any
// foam and restores the level's dirt.
void TriggerObject::OnEnable() {
    if (SoapFoam) C_SoapFoam = SoapFoam->color();
    C_SoapFoam.a = 0.f;
    if (Dirt) C_Dirt = Dirt->color();
    C_Dirt.a = DirtOfLevel(PrefsManager::GetCurrentLevel());
    ApplyOverlays();
}

void TriggerObject::OnTriggerEnter(Collider& other) {
    SceneObject& zone = *other.gameObject();
    if (zone.CompareTag("Finish") && IsOnce && !PrefsManager::IsFreeDrive()) {
        // Cleared before anything else so that the stay steps that follow cannot ask for a second
        // ending.
        IsOnce = false;
        Hold();
        UIManagerObject* hud = Hud();
        // The rate offer replaces the level-complete request, it does not precede it here. It
        // needs a level above 0, a rating value other than 1 and a reachable network.
        if (PrefsManager::GetCurrentLevel() > 0 && PrefsManager::GetRateUs() != 1 && Network::IsReachable()) {
            if (hud) hud->ShowRateOffer();
        } else if (hud) {
            hud->ShowLevelCompleteAfter(2.f);
        }
    } else if (zone.CompareTag("Failed") && IsOnce) {
        Crash(zone);
    } else if (zone.CompareTag("Hardel") && IsOnce) {
        Hurdle();
    } else if (zone.CompareTag("coin")) {
        PickCoin(zone);
    }
}

void TriggerObject::OnTriggerStay(Collider& other) {
    SceneObject& zone = *other.gameObject();
    if (zone.CompareTag("Finish")) {
        // Enter usually takes the finish first; this branch acts only while IsOnce is still set.
        // In free drive IsOnce stays set, so a crash can still end the run.
        if (!IsOnce || PrefsManager::IsFreeDrive()) return;
        IsOnce = false;
        Hold();
        if (UIManagerObject* hud = Hud()) hud->ShowLevelCompleteAfter(1.5f);
    } else if (zone.CompareTag("Effects")) {
        SetShown(AttachMachinesEffects, true);
        // The guard matters because LowerPlow moves by an offset: without it the blade would sink
        // another 0.6 on every step.
        if (!PlowDown) LowerPlow(true);
    } else if (zone.CompareTag("FiilingStation")) {
        InStation(zone);
    } else if (zone.CompareTag("RedSignal")) {
        Hold();
        // With the signal off, the next step cannot hold the vehicle again. Unlike the machine
        // operations, this branch schedules no release.
        zone.SetActive(false);
    } else if (auto rule = RuleFor(zone.tag)) {
        InMachineZone(zone, *rule);
    }
}

void TriggerObject::OnTriggerExit(Collider& other) {
    SceneObject& zone = *other.gameObject();
    if (zone.CompareTag("Effects")) {
        SetShown(AttachMachinesEffects, false);
        if (PlowDown) LowerPlow(false);
    } else if (zone.CompareTag("FiilingStation")) {
        LeaveStation(zone);
    }
}

void TriggerObject::Hold() { SetHeld(GetComponent<Rigidbody>(), true); }

void TriggerObject::WaitAndStay() { SetHeld(GetComponent<Rigidbody>(), false); }

Routine TriggerObject::TimeCount() {
    // The delay is constant, so appending keeps the queue in time order. A routine started at 10 s
    // adds 13 s.
    stayDue_.push_back(Time::time() + kStaySeconds);
    co_await WaitForSeconds{kStaySeconds};
    doneForStay = true;
}

void TriggerObject::Crash(const SceneObject& zone) {
    IsOnce = false;
    // Only the controller is disabled; the body is not held, so physics can still move the vehicle
    // until the fail screen.
    if (auto* controller = gameObject()->GetComponentInParent<VehicleController>()) controller->SetEnabled(false);
    const CrashZone* cause = zone.GetComponent<CrashZone>();
    if (UIManagerObject* hud = Hud())
        hud->ShowLevelFailAfter(2.f, "Crashed!!! \n Drive carefully.", cause ? cause->reason : std::string());
}

void TriggerObject::Hurdle() {
    IsOnce = false;
    Device::Vibrate();
    if (UIManagerObject* hud = Hud())
        hud->ShowLevelFailAfter(2.f, "Level Failed", "You hit the barrier across the road.");
}

void TriggerObject::PickCoin(SceneObject& coin) {
    // Hidden first so the same coin cannot be paid again.
    coin.SetActive(false);
    ShowParticles(coinEffect.get());
    // Drops the stop still pending from an earlier coin. With coins at 0 s and 0.2 s, the first
    // stop at 0.25 s would otherwise cut the second burst to 0.05 s.
    CancelInvoke(&TriggerObject::EndCoinBurst);
    Invoke(&TriggerObject::EndCoinBurst, kCoinBurstSeconds);
    if (auto* sound = coinEffect ? coinEffect->GetComponentInChildren<AudioSource>() : nullptr) sound->Play();
    if (LevelManger* levels = LevelManger::instance.get()) levels->AddCoins(kCoinValue);
    PrefsManager::AddCoins(kCoinValue);
}

void TriggerObject::EndCoinBurst() {
    if (auto* particles = coinEffect ? coinEffect->GetComponentInChildren<ParticleSystem>() : nullptr)
        particles->Stop();
}

// The blade is the first child of carried machine 1 and moves relative to where it is: y 1.0 goes
// to 0.4 and back to 1.0. Calls must therefore alternate between down and up, which the callers
// ensure by testing PlowDown.
void TriggerObject::LowerPlow(bool down) {
    PlowDown = down;
    SceneObject* blade = ChildAt(ObjectAt(AttachMachines, 1, "AttachMachines"), 0);
    if (!blade) return;
    const Vector3 p = blade->transform().localPosition();
    blade->transform().SetLocalPosition({p.x, p.y + (down ? -kPlowDrop : kPlowDrop), p.z});
}

void TriggerObject::InMachineZone(SceneObject& zone, const MachineRule& rule) {
    // Runs on every stay step, so many routines overlap; the earliest one decides when the zone
    // may act.
    StartCoroutine(TimeCount());
    if (!doneForStay) {
        ReportHitching(rule);
        return;
    }
    if (*rule.done) {
        SetDown(zone, rule);
    } else {
        PickUp(zone, rule);
    }
}

// Discards due times already past, so the front is the next routine to finish. With 1.2 s left of
// 3, progress is 1 - 0.4 = 0.6.
void TriggerObject::ReportHitching(const MachineRule& rule) {
    const double now = Time::time();
    while (!stayDue_.empty() && stayDue_.front() <= now) stayDue_.pop_front();
    if (stayDue_.empty()) return;
    const float left = static_cast<float>(stayDue_.front() - now);
    ZoneProgress::Report({*rule.done ? "Unhitching…" : "Hitching…", 1.f - left / kStaySeconds, left});
}

void TriggerObject::PickUp(SceneObject& zone, const MachineRule& rule) {
    const int level = PrefsManager::GetCurrentLevel();
    ShowFade();
    Hold();
    Invoke(&TriggerObject::WaitAndStay, kStaySeconds);
    // The zone is a child of its stand, and the stand's other parts are found by child index, so
    // reordering those children breaks this.
    SceneObject* stand = zone.transform().parent() ? zone.transform().parent()->gameObject() : nullptr;
    SetShown(ChildAt(stand, 0), false);
    SetShown(ChildAt(stand, 1), false);
    if (rule.trolley) {
        SetShown(ChildAt(stand, 2), false);
        if (!IsSaleLevel(level)) SetShown(ChildAt(stand, 3), false);
    }
    // Hiding the stand also deactivates the zone inside it, which ends the stay calls for this
    // pick-up.
    SetShown(stand, false);
    SetShown(ObjectAt(AttachMachines, rule.pickUp, "AttachMachines"), true);
    SetShown(Joint3DText, false);
    ShowGuideStage(2);
    // The next machine action has to wait until a TimeCount routine finishes after this point.
    doneForStay = false;
    if (rule.snap) Snap();
}

void TriggerObject::SetDown(SceneObject& zone, const MachineRule& rule) {
    const int level = PrefsManager::GetCurrentLevel();
    ShowFade();
    Hold();
    Invoke(&TriggerObject::WaitAndStay, kStaySeconds);
    SceneObject* stand = zone.transform().parent() ? zone.transform().parent()->gameObject() : nullptr;
    ShowFinishPoint(true);
    SetShown(ChildAt(stand, 0), true);
    if (rule.trolley && TrolleyExtraChild(level) >= 0) SetShown(ChildAt(stand, TrolleyExtraChild(level)), true);
    SetShown(ObjectAt(AttachMachines, rule.setDown, "AttachMachines"), false);
    // The done flag is cleared below, so a zone left active would next count as a pick-up and take
    // the machine back.
    zone.SetActive(false);
    ShowGuideStage(4);
    doneForStay = false;
    *rule.done = false;
    if (rule.snap) Snap();
}

// Gives the first two children of both vehicles the same world pose, so the selected vehicle need
// not be looked up.
void TriggerObject::Snap() {
    LevelManger* levels = LevelManger::instance.get();
    SceneObject* pose = ChangeRotation.get();
    if (!levels || !pose) return;
    for (int vehicle = 0; vehicle < 2; ++vehicle) {
        SceneObject* player = ObjectAt(levels->Players, vehicle, "Players");
        for (int part = 0; part < 2; ++part)
            if (SceneObject* p = ChildAt(player, part))
                p->transform().SetPositionAndRotation(pose->transform().position(), pose->transform().rotation());
    }
}

void TriggerObject::InStation(SceneObject& zone) {
    SceneObject* bar = FillingBar();
    SetShown(bar, true);
    const float fill = bar ? Hud()->Filling->fillAmount() : 0.f;
    const bool full = bar && fill > kStationFull;
    const int level = PrefsManager::GetCurrentLevel();
    // Progress is scaled to the full threshold, not to 1: a fill of 0.485 reports 0.5, with 0.485
    // of kStationSeconds left.
    if (bar && !full)
        ZoneProgress::Report({IsSaleLevel(level) ? "Selling…" : "Filling…", fill / kStationFull,
                              (kStationFull - fill) * FillingScript::kStationSeconds});
    // In free drive the market is an ordinary station: it fills and lets the vehicle go on.
    if (level == 9 && !PrefsManager::IsFreeDrive()) {
        // Repeated on each step, so the vehicle stays held for the whole sale.
        Hold();
        if (!full) return;
        ShowFade();
        SetShown(ObjectsOn, true);
        SetShown(ObjectsOff, false);
        // Ends the stay calls, so the completion below is requested once.
        zone.SetActive(false);
        SetShown(bar, false);
        Hud()->ShowLevelCompleteAfter(5.f);
        return;
    }
    SetShown(ChildAt(&zone, 2), false);
    if (!full) return;
    zone.SetActive(false);
    SetShown(bar, false);
    ShowGuideStage(2);
    ShowFinishPoint(true);
    ShowObjectiveBox();
    ShowFade();
}

// Undoes a visit: a partial fill is lost, the guide returns to stage 1 and the finish point is
// hidden again.
void TriggerObject::LeaveStation(SceneObject& zone) {
    zone.SetActive(true);
    SetShown(ChildAt(&zone, 2), true);
    if (SceneObject* bar = FillingBar()) {
        Hud()->Filling->SetFillAmount(0.f);
        bar->SetActive(false);
    }
    ShowGuideStage(1);
    ShowFinishPoint(false);
}

void TriggerObject::SetDirt(float alfa) {
    C_Dirt.a += alfa;
    ApplyOverlays();
}

void TriggerObject::SetFoam(float alfa) {
    C_SoapFoam.a += alfa;
    ApplyOverlays();
}

void TriggerObject::DirtWash(float alfa) {
    C_Dirt.a -= alfa;
    ApplyOverlays();
}

void TriggerObject::FoamWash(float alfa) {
    C_SoapFoam.a -= alfa;
    ApplyOverlays();
}

// The stored colours are authoritative: a colour set directly on a material is overwritten by the
// next call. Either material may be missing.
void TriggerObject::ApplyOverlays() {
    if (Dirt) Dirt->SetColor(C_Dirt);
    if (SoapFoam) SoapFoam->SetColor(C_SoapFoam);
}

} // namespace tf
