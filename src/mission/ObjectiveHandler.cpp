/*
 * Steps through the objective chain of one level. InitObjeiveMech shows the first objective's
 * objects and arms Update; after that Progressed or the last kill of a Kill objective calls
 * MoveOn, which advances Progress and starts a fade. Update drives the fade and swaps the objects
 * while the image covers the screen. Past the last objective there is no fade, only the delayed
 * request for the level complete panel.
 */
#include "mission/ObjectiveHandler.h"

#include "core/PrefsManager.h"
#include "core/SceneAccess.h"
#include "mission/LevelManger.h"
#include "mission/UIManagerObject.h"
#include "platform/engine/Time.h"

namespace tf {
namespace {
constexpr float kFadeCover = 0.4f; // alpha at which the objects are swapped
} // namespace

void ObjectiveHandler::Awake() { instance = this; }

void ObjectiveHandler::Start() {
    // Update stays idle until InitObjeiveMech sets this.
    Started = false;
    const int index = PrefsManager::GetCurrentLevel() - 1;
    // Level 1 gives index 0 and level 21 gives 20; from level 22 on the chain at index 0 is used.
    currentLevel = index > 20 ? 0 : index;
}

const std::vector<Objective>* ObjectiveHandler::Chain() const {
    const Level* level = EntryAt(AllObjectives, currentLevel, "AllObjectives");
    return level ? &level->All : nullptr;
}

void ObjectiveHandler::InitObjeiveMech() {
    Progress = 0;
    Started = true;
    const std::vector<Objective>* chain = Chain();
    if (!chain || chain->empty()) {
        Log::Error("The objective chain of level " + std::to_string(currentLevel + 1) + " is empty");
        return;
    }
    const Objective& first = chain->front();
    // A Kill objective has one enemy per associated object, so the size of the list is the number
    // of kills needed.
    if (first.type == ObjectiveTypes::Kill) Enemies = static_cast<int>(first.AsociatedObjects.size());
    ShowObjectsOf(first);
    Invoke(&ObjectiveHandler::level_caseScenerio, 0.05f);
}

void ObjectiveHandler::Progressed() { MoveOn(); }

void ObjectiveHandler::EnemyKilled() {
    const std::vector<Objective>* chain = Chain();
    const Objective* current = chain && Progress >= 0 && Progress < static_cast<int>(chain->size())
                                   ? &(*chain)[static_cast<size_t>(Progress)]
                                   : nullptr;
    // Kills reported during another kind of objective, or once the chain is over, are ignored.
    if (!current || current->type != ObjectiveTypes::Kill) return;
    // With 3 enemies the first two kills only lower the count, and the third moves the chain on.
    if (--Enemies > 0) return;
    MoveOn();
}

void ObjectiveHandler::MoveOn() {
    const std::vector<Objective>* chain = Chain();
    // The chain is over once the level complete panel has been asked for.
    if (!chain || Progress >= static_cast<int>(chain->size())) return;
    // Progress changes here but the objects only at the swap, which therefore finds the finished
    // objective at Progress - 1.
    ++Progress;
    level_caseScenerio();
    // Progress now equals the chain's size, which the check above uses to turn away further calls.
    // SwapObjects is not reached for this step, so the last objective's objects stay as they are.
    if (Progress >= static_cast<int>(chain->size())) {
        if (UIManagerObject* hud = UIManagerObject::instance.get()) hud->ShowLevelCompleteAfter(2.5f);
        return;
    }
    if (ui::Image* fade = toFade.get()) fade->gameObject()->SetActive(true);
    fading = true;
    fadeIn = true;
    fadeOut = false;
}

void ObjectiveHandler::Update() {
    if (!Started || !fading) return;
    ui::Image* fade = toFade.get();
    if (!fade) {
        // Without a fade image the swap happens at once.
        SwapObjects();
        fading = fadeIn = fadeOut = false;
        return;
    }
    // Alpha changes by 1 per second of game time, so rising from 0 to the swap point takes about
    // 0.4 seconds.
    const float step = Time::deltaTime();
    if (fadeIn) {
        if (fade->color.a < kFadeCover) {
            fade->color.a += step;
        } else {
            // The direction turns in the same frame as the swap, so the swap runs once per fade.
            fadeIn = false;
            fadeOut = true;
            SwapObjects();
        }
    } else if (fadeOut) {
        if (fade->color.a > 0.f) {
            fade->color.a -= step;
        } else {
            fading = fadeIn = fadeOut = false;
            fade->gameObject()->SetActive(false);
        }
    }
}

void ObjectiveHandler::SwapObjects() {
    const std::vector<Objective>* chain = Chain();
    // Both Progress - 1 and Progress must be valid indices below.
    if (!chain || Progress < 1 || Progress >= static_cast<int>(chain->size())) return;
    // Objects without the flag stay shown into later objectives. Hiding comes before showing, so
    // an object listed in both objectives ends up shown.
    for (const AssociatedObject& a : (*chain)[static_cast<size_t>(Progress - 1)].AsociatedObjects)
        if (a.DisableOnNext) SetShown(a.AObject, false);
    const Objective& current = (*chain)[static_cast<size_t>(Progress)];
    ShowObjectsOf(current);
    if (current.type == ObjectiveTypes::Kill) Enemies = static_cast<int>(current.AsociatedObjects.size());
}

void ObjectiveHandler::ShowObjectsOf(const Objective& objective) {
    for (const AssociatedObject& a : objective.AsociatedObjects) SetShown(a.AObject, true);
}

void ObjectiveHandler::checklastobjective(const std::string& text) {
    SetLabel(lastcheckpointtext, text);
    // The text is set at once but highlighted from 3 to 15 seconds after the call, so for 12
    // seconds.
    Invoke(&ObjectiveHandler::on_highlightedtext, 3.f);
    Invoke(&ObjectiveHandler::off_highlightedtext, 15.f);
}

void ObjectiveHandler::settextontext(const std::string& settext) {
    SetLabel(lastcheckpointtext, settext);
    // The quicker variant: on after 0.1 seconds and off at 5.
    Invoke(&ObjectiveHandler::on_highlightedtext, 0.1f);
    Invoke(&ObjectiveHandler::off_highlightedtext, 5.f);
}

void ObjectiveHandler::on_highlightedtext() { SetHighlight(true); }

void ObjectiveHandler::off_highlightedtext() { SetHighlight(false); }

void ObjectiveHandler::SetHighlight(bool shown) {
    // The label's parent is switched rather than the label, so whatever else sits under it appears
    // and disappears too.
    ui::Text* label = lastcheckpointtext.get();
    Transform* parent = label ? label->transform().parent() : nullptr;
    if (parent) parent->gameObject()->SetActive(shown);
}

void ObjectiveHandler::level_caseScenerio() {
    if (LevelManger* manager = LevelManger::instance.get()) selectedPlayer = manager->selectPlayer;
}

} // namespace tf
