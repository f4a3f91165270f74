#pragma once
// CatchAdFailure: runs a call into an ad network; a failure raised inside it is caught and written to the log.
#include <exception>
#include <string_view>

namespace tf {

// How a caught failure is written.
enum class AdFailureLog { Error, Exception, Info };

void LogAdFailure(std::string_view message, AdFailureLog how);

// Returns whether the call ran without a failure.
template <class F>
bool CatchAdFailure(F&& call, AdFailureLog how = AdFailureLog::Error) {
    try {
        call();
        return true;
    } catch (const std::exception& e) {
        LogAdFailure(e.what(), how);
        return false;
    }
}

} // namespace tf
