#pragma once
// The process-wide state of the cameras and effects (the shared reflection picture, the cached mirror).
namespace tf {

void ResetCameraStatics();

} // namespace tf
