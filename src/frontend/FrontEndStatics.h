#pragma once
// The process-wide statics of the front-end screens, put back to their launch values together.
namespace tf {

// Clears the published screen instances and the screens' ad requests.
void ResetFrontEndStatics();

} // namespace tf
