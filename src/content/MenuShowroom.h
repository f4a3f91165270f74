#pragma once
// MenuShowroom: the 3D showroom of the vehicle and machine choice: each model picture of those screens shows
// its model on a floor, drawn by a camera of its own into a picture the panel shows. In the garage the
// camera orbits the vehicle (drag, wheel, idle turn); on the machine choice the models turn on turntables.
namespace tf::content {

struct MenuParts;

// Builds the views into the panels the garage and machine choice already have; call after those canvases.
void BuildShowrooms(MenuParts& parts);

} // namespace tf::content
