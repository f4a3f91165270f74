#pragma once
// The process-wide statics of the game scripts, reset together (a fresh process, or a test's fixture).
namespace tf::content {

// Puts every static flag, counter and published instance of the game back to its launch value.
void ResetGameStatics();

} // namespace tf::content
