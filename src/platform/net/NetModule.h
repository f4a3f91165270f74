#pragma once
// The engine's network services: runs web requests without blocking, and holds the settings of
// reachability, address opening and the app's identity.
#include "platform/engine/EngineModule.h"
#include "platform/net/WebRequest.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace tf {
namespace detail {
struct CurlApi;
} // namespace detail

// Package identifier used when nothing else is configured.
inline constexpr const char* kDefaultAppIdentifier = "com.tractorfarm.game";

// Per-engine network state; transfers advance in FrameBegin, so routines waiting on them resume that frame.
class NetModule final : public EngineModule {
public:
    // The engine's module, added on first use.
    static NetModule& Of(Engine& engine);

    NetModule();
    ~NetModule() override;

    std::shared_ptr<WebRequest> Send(std::string url, const WebRequestLimits& limits);
    // Blocks until a transfer has something to do or timeoutMs passes; returns at once when none runs.
    // For headless runners and tests that pump frames while waiting on a server.
    void WaitForActivity(int timeoutMs);
    size_t activeCount() const { return active_.size(); }

    // Limits of requests started without their own.
    WebRequestLimits limits;
    // Reachability as configured; unset: judged from the machine's network interfaces.
    std::optional<bool> reachable;
    // The running app's package identifier.
    std::string appIdentifier = kDefaultAppIdentifier;
    // When set, addresses to open are handed here instead of to the desktop (tests record them).
    std::function<void(const std::string&)> openUrlHook;
    // Set once the game asked to quit; the runner ends the frame loop when it sees it.
    bool quitRequested = false;

    // Remembers a spawned opener so it is reaped once it exits.
    void AdoptChild(pid_t pid) { children_.push_back(pid); }

    void FrameBegin() override;

private:
    void Finish(WebRequest& request, int result);
    void Release(WebRequest& request);
    void ReapChildren();

    const detail::CurlApi* curl_ = nullptr;
    void* multi_ = nullptr;
    std::vector<std::shared_ptr<WebRequest>> active_;
    std::vector<pid_t> children_;
};

} // namespace tf
