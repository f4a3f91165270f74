/*
 * Keeps the fly button and the hand brake showing opposite states, decided afresh each frame by
 * whether a listed robot is active. A press looks the robot up again, so it acts on the one shown
 * at that moment.
 */
#include "content/RobotFlightButton.h"

#include "platform/ui/Button.h"

namespace tf::content {

void RobotFlightButton::Start() {
    if (SceneObject* b = button.get())
        if (auto* click = b->GetComponent<ui::Button>())
            click->onClick.AddListener(this, &RobotFlightButton::ToggleFlight);
}

void RobotFlightButton::Update() {
    SceneObject* b = button.get();
    const bool shown = ShownRobot() != nullptr;
    // SetActive is called only on a change, not every frame.
    if (b && b->activeSelf() != shown) b->SetActive(shown);
    if (SceneObject* brake = handBrake.get(); brake && brake->activeSelf() == shown) brake->SetActive(!shown);
}

void RobotFlightButton::ToggleFlight() {
    if (FlyingCharacter* robot = ShownRobot()) robot->ToggleFlight();
}

FlyingCharacter* RobotFlightButton::ShownRobot() const {
    for (const Ref<FlyingCharacter>& r : robots)
        if (FlyingCharacter* robot = r.get(); robot && robot->gameObject()->activeInHierarchy()) return robot;
    return nullptr;
}

} // namespace tf::content
