#pragma once
// QuadcopterPathManager: sends the drone to where the player clicks on the ground, cancels on P or the
// secondary button, and shows the controls in a small help box.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"

namespace tf {

class Camera;
class QuadcopterPathController;

// A click goes through camera into the scene; the nearest navigation-mesh point to the hit, raised by heightAdd,
// becomes the destination and the marker moves there. The marker hides whenever following stops.
class QuadcopterPathManager : public Script {
public:
    // Scene settings.
    Ref<Camera> camera;            // the camera clicks go through
    Ref<SceneObject> targetGizmo;  // the destination marker
    float maxNavMeshDitance = 2.f; // how far from the clicked point a mesh point may lie, metres
    float heightAdd = 0.4f;        // height of the destination above the mesh, metres

    // Hides the destination marker.
    void OnStopFollwingPath();

protected:
    void Start() override;
    void Update() override;
    void OnGUI(Gui& gui) override;

private:
    void PlaceWaypoint();
    void SetMarkerShown(bool shown);

    Ref<QuadcopterPathController> controller;
};

} // namespace tf
