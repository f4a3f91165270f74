/*
 * Starts requests through the current engine's NetModule and holds the steps that change them.
 * OnBody collects the bytes libcurl delivers, and Fail ends a request with an error.
 */
#include "platform/net/WebRequest.h"

#include "platform/engine/Engine.h"
#include "platform/net/NetModule.h"

namespace tf {

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    NetModule& net = NetModule::Of(Engine::Get());
    return net.Send(std::move(url), net.limits);
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, const WebRequestLimits& limits) {
    return NetModule::Of(Engine::Get()).Send(std::move(url), limits);
}

WebRequest::WebRequest(std::string url, const WebRequestLimits& limits) : url_(std::move(url)), limits_(limits) {}

std::size_t WebRequest::OnBody(char* bytes, std::size_t size, std::size_t count, void* self) {
    auto* request = static_cast<WebRequest*>(self);
    const std::size_t n = size * count;
    // The limit itself is allowed: with maxBytes 10 and 8 bytes stored, 2 more fit but 3 abort,
    // and none of those 3 are kept. tooLarge_ lets NetModule::Finish name the cause.
    if (request->body_.size() + n > request->limits_.maxBytes) {
        request->tooLarge_ = true;
        return 0; // aborts the transfer
    }
    request->body_.insert(request->body_.end(), bytes, bytes + n);
    return n;
}

void WebRequest::Fail(std::string error) {
    // A failed request offers no body, not even the part that arrived.
    body_.clear();
    error_ = std::move(error);
    done_ = true;
}

} // namespace tf
