/*
 * Writes the failed check to stderr and flushes it before aborting, so the text is not lost.
 */
#include "platform/engine/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace tf {

void AssertionFailed(const char* condition, const char* message, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: check failed: %s (%s)\n", file, line, message, condition);
    std::fflush(stderr);
    std::abort();
}

} // namespace tf
