#pragma once
// The process-wide statics of the mission scripts, put back to their launch values together.
namespace tf {

// Clears the published instances, the run flags and the HUD's ad requests.
void ResetMissionStatics();

} // namespace tf
