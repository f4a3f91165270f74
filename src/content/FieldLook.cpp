/*
 * Plain lookups that tie a level's task to the field it starts on and leaves behind, and a field's
 * state and crop to a relief and colours. A task gives a state through StartState or WorkedState,
 * and LookOf turns a state into what is drawn. Nothing is stored between calls, so equal arguments
 * give equal answers.
 */
#include "content/FieldLook.h"

#include "platform/art/Palette.h"

namespace tf::content {

// The values stand in the order relief, ground, top, accent, sways. Only Ripe and Stubble read the
// crop.
FieldStateLook LookOf(FieldState state, LevelCrop crop) {
    using P = FarmPalette;
    switch (state) {
    case FieldState::Scrub: return {FieldRelief::Flat, P::soil, P::grassShade, P::rock, false};
    case FieldState::Planed: return {FieldRelief::Flat, P::planed, P::road, P::road, false};
    case FieldState::Plowed: return {FieldRelief::Furrows, P::wet, P::plowed, P::plowed, false};
    case FieldState::Sown: return {FieldRelief::Rows, P::plowed, P::sown, P::stubble, false};
    case FieldState::Dry: return {FieldRelief::Rows, P::dry, P::sown, P::stubble, false};
    case FieldState::Watered: return {FieldRelief::Shoots, P::wet, P::wet, P::shoots, false};
    case FieldState::Weak: return {FieldRelief::Plants, P::wet, P::weak, P::weak, true};
    case FieldState::Healthy: return {FieldRelief::Plants, P::wet, P::healthy, P::shoots, true};
    case FieldState::Ripe:
        switch (crop) {
        case LevelCrop::Wheat: return {FieldRelief::Crop, P::stubble, P::wheat, P::wheat, true};
        case LevelCrop::Corn: return {FieldRelief::Crop, P::plowed, P::corn, P::cornCob, true};
        case LevelCrop::Cotton: return {FieldRelief::Crop, P::plowed, P::leaves, P::cotton, true};
        }
        break;
    case FieldState::Stubble:
        switch (crop) {
        case LevelCrop::Wheat: return {FieldRelief::Stumps, P::stubble, P::wheat, P::stubble, false};
        case LevelCrop::Corn: return {FieldRelief::Stumps, P::stubble, P::reed, P::stubble, false};
        case LevelCrop::Cotton: return {FieldRelief::Stumps, P::stubble, P::trunk, P::cotton, false};
        }
        break;
    }
    // Reached only by a state or crop value outside the cases above.
    return {FieldRelief::Flat, P::soil, P::soil, P::soil, false};
}

// One task's result is not always the next one's start: Sow leaves Sown but Water starts on Dry,
// and Water leaves Watered but Spray starts on Weak.
FieldState StartState(LevelTask task) {
    switch (task) {
    case LevelTask::Plane: return FieldState::Scrub;
    case LevelTask::Plow: return FieldState::Planed;
    case LevelTask::Sow: return FieldState::Plowed;
    case LevelTask::Water: return FieldState::Dry;
    case LevelTask::Spray: return FieldState::Weak;
    case LevelTask::Harvest: return FieldState::Ripe;
    case LevelTask::Collect:
    case LevelTask::Sell: return FieldState::Stubble;
    case LevelTask::Refuel:
    case LevelTask::Wash: break;
    }
    return FieldState::Scrub;
}

FieldState WorkedState(LevelTask task) {
    switch (task) {
    case LevelTask::Plane: return FieldState::Planed;
    case LevelTask::Plow: return FieldState::Plowed;
    case LevelTask::Sow: return FieldState::Sown;
    case LevelTask::Water: return FieldState::Watered;
    case LevelTask::Spray: return FieldState::Healthy;
    case LevelTask::Harvest: return FieldState::Stubble;
    // Collect and Sell stay at Stubble, Refuel and Wash at Scrub.
    default: return StartState(task);
    }
}

} // namespace tf::content
