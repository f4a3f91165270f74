/*
 * Clears the static mirror state through MirrorReflection's own reset.
 */
#include "camera/CameraStatics.h"

#include "camera/MirrorReflection.h"

namespace tf {

void ResetCameraStatics() { MirrorReflection::ResetStatics(); }

} // namespace tf
