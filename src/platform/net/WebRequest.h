#pragma once
// A web GET in flight or finished: body as text or bytes, HTTP status, or an error text.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tf {

class Engine;
class NetModule;

// Bounds every request keeps to, so outside servers cannot stall or flood the game.
struct WebRequestLimits {
    long connectTimeoutMs = 10'000;
    long totalTimeoutMs = 30'000;
    std::size_t maxBytes = 10u * 1024u * 1024u; // the body is abandoned past this size
    long maxRedirects = 5;                      // redirects are followed to http and https only
};

// One GET request, run by the engine's NetModule and finished during a FrameBegin.
// Only http and https addresses are fetched; any other fails at once. An HTTP status of 400 or above
// is an error. Dropping every reference to a request in flight cancels it.
class WebRequest {
public:
    // Starts a GET on the current engine with its network limits.
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Get(std::string url, const WebRequestLimits& limits);

    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const { return url_; }
    bool isDone() const { return done_; }
    // Why the request failed; empty on success.
    const std::string& error() const { return error_; }
    // HTTP status of the last response; 0 when none arrived.
    long responseCode() const { return responseCode_; }
    // The body as text (bytes unchanged) and as bytes.
    std::string text() const { return std::string(body_.begin(), body_.end()); }
    const std::vector<std::uint8_t>& data() const { return body_; }

private:
    friend class NetModule;
    WebRequest(std::string url, const WebRequestLimits& limits);
    static std::size_t OnBody(char* bytes, std::size_t size, std::size_t count, void* self);
    void Fail(std::string error);

    std::string url_;
    WebRequestLimits limits_;
    void* easy_ = nullptr; // the transfer while it runs
    std::vector<std::uint8_t> body_;
    std::string error_;
    char errorBuffer_[256] = {};
    long responseCode_ = 0;
    bool done_ = false;
    bool tooLarge_ = false;
};

} // namespace tf
