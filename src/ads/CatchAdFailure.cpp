/*
 * Writes a caught ad failure to the log at the level its caller chose, with Exception being an
 * error with a prefix.
 */
#include "ads/CatchAdFailure.h"

#include "platform/engine/Log.h"

#include <string>

namespace tf {

void LogAdFailure(std::string_view message, AdFailureLog how) {
    switch (how) {
    case AdFailureLog::Error: Log::Error(message); break;
    case AdFailureLog::Exception: Log::Error("Exception: " + std::string(message)); break;
    case AdFailureLog::Info: Log::Info(message); break;
    }
}

} // namespace tf
