/*
 * Turns a left click into a flight order: the pointer becomes a camera ray, the ray a physics hit,
 * the hit a nearby navigation-mesh point, and that point, raised, the destination handed to the
 * path controller found at start. The marker is hidden through the controller's stop listener, so
 * it also goes when the stop did not come from here. Without a controller, clicks and keys do
 * nothing.
 */
#include "drone/QuadcopterPathManager.h"

#include "drone/QuadcopterPathController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/nav/NavMesh.h"
#include "platform/net/Application.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Gui.h"

namespace tf {

void QuadcopterPathManager::Start() {
    controller = engine().FindObjectOfType<QuadcopterPathController>();
    if (!controller) Log::Error("Could not find Quadcopter path controller");
    else controller->AddOnStopFollowingPath(MemberAction<>(this, &QuadcopterPathManager::OnStopFollwingPath));
    SetMarkerShown(false);
}

void QuadcopterPathManager::Update() {
    if (!controller) return;
    // A click wins over a cancel pressed in the same frame.
    if (Input::GetMouseButtonDown(0)) PlaceWaypoint();
    else if (Input::GetMouseButtonDown(1) || Input::GetKeyDown(KeyCode::P)) controller->StopPathFollowing();
}

void QuadcopterPathManager::PlaceWaypoint() {
    const Camera* view = camera.get();
    if (!view) return;
    const Vector2 pointer = Input::mousePosition();
    const Ray ray = view->ScreenPointToRay({pointer.x, pointer.y, 0.f});
    RaycastHit hit;
    if (!Physics::Raycast(ray.origin, ray.direction, Physics::Infinity, hit)) return;
    NavMeshHit onMesh;
    // A hit too far from the mesh leaves the present flight and marker as they are; with the
    // default 2 m, a point 3 m away is refused.
    if (!NavMesh::SamplePosition(hit.point, onMesh, maxNavMeshDitance, NavMesh::AllAreas)) return;

    const Vector3 destination = onMesh.position + Vector3::up() * heightAdd;
    // Planning comes first, because SetWorldDestination alone does not start the flight.
    controller->SetWorldDestination(destination);
    controller->SetFollowPath(true);
    if (SceneObject* marker = targetGizmo.get()) marker->transform().SetPosition(destination);
    SetMarkerShown(true);
}

void QuadcopterPathManager::OnStopFollwingPath() { SetMarkerShown(false); }

void QuadcopterPathManager::SetMarkerShown(bool shown) {
    if (SceneObject* marker = targetGizmo.get()) marker->SetActive(shown);
}

void QuadcopterPathManager::OnGUI(Gui& gui) {
    gui.LayoutSpace(6.f);
    gui.BeginVertical(true);
    gui.LayoutLabel("<b>Left Click</b> to place a waypoint.");
    gui.LayoutLabel("Press '<b>P</b>' to cancel path.");
    gui.LayoutLabel("Press '<b>T</b>' to change cameras.");
    gui.LayoutLabel("<b>Scroll Wheel</b> to zoom in/out.");
    gui.EndVertical();
    if (gui.LayoutButton("Quit")) Application::Quit();
    QuadcopterPathController* path = controller.get();
    // The button is laid out only while a path is followed, as the conditions before it
    // short-circuit.
    if (path && path->FollowPath() && gui.LayoutButton("Cancel Path")) {
        path->StopPathFollowing();
        SetMarkerShown(false);
    }
}

} // namespace tf
