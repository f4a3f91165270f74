#pragma once
// Awaitable web GET for routines: `auto request = co_await WebGet(url);` resumes once it has finished.
#include "platform/engine/Routine.h"
#include "platform/net/WebRequest.h"

#include <memory>
#include <string>

namespace tf {

// Starts the request when made; a request that fails at once (a refused address) does not suspend.
struct WebGet : detail::WaitAwaitable<WaitKind::Until> {
    explicit WebGet(std::string url) : request(WebRequest::Get(std::move(url))) { Watch(); }
    WebGet(std::string url, const WebRequestLimits& limits) : request(WebRequest::Get(std::move(url), limits)) {
        Watch();
    }

    bool await_ready() const noexcept { return request->isDone(); }
    std::shared_ptr<WebRequest> await_resume() const { return request; }

    std::shared_ptr<WebRequest> request;

private:
    void Watch() {
        until = [r = request] { return r->isDone(); };
    }
};

} // namespace tf
