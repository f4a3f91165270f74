#pragma once
// FieldLook: what a field looks like in each state of its year, from scrub to stubble, and which state a
// level's field starts in and which its work leaves behind. The meshes themselves are in FieldLookMeshes.
#include "content/LevelTable.h"
#include "platform/math/Color.h"

namespace tf::content {

// The states a patch of field passes through, in the order the work brings them.
enum class FieldState { Scrub, Planed, Plowed, Sown, Dry, Watered, Weak, Healthy, Ripe, Stubble };

// The shape a state is drawn with.
enum class FieldRelief {
    Flat,    // level earth with the planer's scrape marks
    Furrows, // ridges and troughs
    Rows,    // low rows with a seed line on each
    Shoots,  // dark rows with green shoots
    Plants,  // young crop in rows
    Crop,    // the ripe crop: wheat ears, corn stalks or cotton bushes
    Stumps,  // cut stalks on straw
};

// How one state is drawn.
struct FieldStateLook {
    FieldRelief relief = FieldRelief::Flat;
    Color ground;       // the soil (or straw) the relief stands on
    Color top;          // the relief's own colour: ridges, plants, stalks
    Color accent;       // the small bright parts: seed lines, shoots, ears, cobs, bolls
    bool sways = false; // moves in the wind (drawn with the swaying program)
};

// The look of a state for a crop (the crop matters from the young plants on).
FieldStateLook LookOf(FieldState state, LevelCrop crop);
// The state a level's field is in when the level starts: what its task needs to find.
FieldState StartState(LevelTask task);
// The state a patch is in once the level's work has reached it (the start state when the task has no field).
FieldState WorkedState(LevelTask task);

} // namespace tf::content
