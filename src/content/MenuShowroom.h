#pragma once
// MenuShowroom: the 3D showroom of the garage and the tractor and machine choice: each model picture of those
// screens shows its model on a floor, drawn by a camera of its own into a picture the panel shows. In the
// garage the camera orbits the vehicle (drag, wheel, idle turn); on the two choices the models turn on turntables.
namespace tf {
class SceneObject;
} // namespace tf

namespace tf::content {

struct MenuParts;
class PrefabKit;

// Builds the views into the panels the garage and machine choice already have; call after those canvases.
void BuildShowrooms(MenuParts& parts);
// The menu's tractor model (standard yellow or pro red) under model, standing at its origin facing +z.
void DrawShowroomTractor(PrefabKit& kit, SceneObject* model, bool pro);

} // namespace tf::content
