#pragma once
// GuideTarget: where the guide sends the player now, for the HUD's pointers and the minimap.
#include "platform/math/Vector3.h"

namespace tf {

// The finish while it is shown, else the far end of the guide path on show; false when the guide has no
// record for its level or shows neither.
bool GuideTarget(Vector3& at);

} // namespace tf
