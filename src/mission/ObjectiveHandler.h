#pragma once
// ObjectiveHandler: walks the level's objective chain, swapping its objects behind a short fade, and asks
// for the level complete panel after the last objective. Also times the checkpoint text highlight.
#include "mission/Objective.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace tf {

class ObjectiveHandler : public Script {
public:
    // The gameplay scene's handler, published at creation.
    static inline Ref<ObjectiveHandler> instance;

    std::vector<Level> AllObjectives; // one chain per level index
    Ref<ui::Image> toFade;            // full-screen image hiding the swap of objects
    Ref<ui::Text> lastcheckpointtext; // its parent object is the highlight
    int Progress = 0;                 // current objective
    int Enemies = 0;                  // targets left in the current Kill objective
    int currentLevel = 0;             // chain index of this run
    bool Started = false;
    bool fading = false;
    bool fadeIn = false;
    bool fadeOut = false;
    Ref<SceneObject> selectedPlayer; // the level manager's chosen vehicle

    // Starts the chain at its first objective.
    void InitObjeiveMech();
    // The current objective is done.
    void Progressed();
    // One target of the current Kill objective is gone.
    void EnemyKilled();
    // Checkpoint text, highlighted from 3 s to 15 s after the call.
    void checklastobjective(const std::string& text);
    // Checkpoint text, highlighted from 0.1 s to 5 s after the call.
    void settextontext(const std::string& settext);
    void on_highlightedtext();
    void off_highlightedtext();
    void level_caseScenerio();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    const std::vector<Objective>* Chain() const;
    void MoveOn();
    void ShowObjectsOf(const Objective& objective);
    void SwapObjects();
    void SetHighlight(bool shown);
};

} // namespace tf
