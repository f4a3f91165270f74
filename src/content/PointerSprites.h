#pragma once
// Pointer sprites: the HUD's arrow picture (white, edged dark, pointing up; images tint and turn it), drawn in
// code and registered under the name the minimap and the target pointer use.
namespace tf::content {

// Registers the arrow once per process; later calls keep the first.
void RegisterPointerSprites();

} // namespace tf::content
