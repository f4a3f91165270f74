#pragma once
// TF_ASSERT: checks of the code's own invariants, on in debug and test builds (TF_ASSERTS). A failed check is a
// bug in the game, so it stops the program with the check's text and place. Bad data from outside (files, the
// network, the player) is never checked this way: that is logged and survived.
namespace tf {

// Prints the failed check and aborts.
[[noreturn]] void AssertionFailed(const char* condition, const char* message, const char* file, int line);

} // namespace tf

#if defined(TF_ASSERTS)
#define TF_ASSERT(condition, message)                                                                                  \
    ((condition) ? static_cast<void>(0) : ::tf::AssertionFailed(#condition, message, __FILE__, __LINE__))
#else
// Not evaluated, but still compiled, so a check cannot rot while the checks are off.
#define TF_ASSERT(condition, message) static_cast<void>(sizeof(!(condition)))
#endif
