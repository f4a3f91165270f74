#pragma once
// ChaseFraming: keeps a viewpoint and an aim point placed so one camera frames two moving actors.
#include "platform/engine/Ref.h"
#include "platform/engine/Script.h"
#include "platform/math/Vector3.h"

namespace tf::content {

// Each frame the aim point goes to the middle of the two actors and this object (the viewpoint a
// ChaseCam glides to) stands back from it along `direction`, further the further apart the actors are,
// so both stay in the picture and close actors are seen close.
class ChaseFraming : public Script {
public:
    Ref<SceneObject> first;
    Ref<SceneObject> second;
    Ref<SceneObject> aim;               // put between the actors; the camera looks at it
    Vector3 direction{0.f, 1.5f, -1.f}; // from the aim point to the viewpoint; only its direction counts
    float nearDistance = 9.f;           // metres from the aim point when the actors meet
    float perMetreApart = 0.75f;        // metres further back for each metre between them

    // Places the aim point and the viewpoint for where the actors stand now.
    void Frame();

protected:
    void Update() override { Frame(); }
};

} // namespace tf::content
