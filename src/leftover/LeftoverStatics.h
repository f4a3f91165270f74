#pragma once
// The process-wide statics of the leftover scene scripts, put back to their launch values together.
namespace tf {

// Clears the train tutorial's published handler.
void ResetLeftoverStatics();

} // namespace tf
