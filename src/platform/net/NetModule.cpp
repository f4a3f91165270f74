/*
 * Runs web requests on one libcurl multi handle without blocking the frame. Send sets up a
 * transfer and puts it in active_; FrameBegin moves transfers on, has Finish record each result,
 * then drops requests that are done or no longer held elsewhere. Release is where a transfer's
 * handle is detached and freed, and it does nothing the second time. FrameBegin also reaps exited
 * child processes.
 */
#include "platform/net/NetModule.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/net/Url.h"
#include "platform/net/detail/CurlApi.h"

#include <sys/wait.h>

#include <algorithm>

namespace tf {

NetModule& NetModule::Of(Engine& engine) {
    if (NetModule* m = engine.GetModule<NetModule>()) return *m;
    return engine.AddModule<NetModule>();
}

NetModule::NetModule() = default;

// Easy handles must leave the multi handle before it is cleaned up, so the requests are released
// first. Callers still holding one then see it done, with an error.
NetModule::~NetModule() {
    for (auto& r : active_) {
        Release(*r);
        r->Fail("Request aborted");
    }
    active_.clear();
    if (multi_) curl_->multi_cleanup(multi_);
    ReapChildren();
}

std::shared_ptr<WebRequest> NetModule::Send(std::string url, const WebRequestLimits& lim) {
    std::shared_ptr<WebRequest> request(new WebRequest(std::move(url), lim));
    if (request->url_.empty()) {
        request->Fail("No address");
        return request;
    }
    if (!IsWebUrl(request->url_)) {
        request->Fail("Unsupported address (only http and https are fetched): " + request->url_);
        return request;
    }
    // The library is loaded for the first request that goes out.
    if (!curl_) curl_ = detail::CurlApi::Get();
    if (curl_ && !multi_) multi_ = curl_->multi_init();
    // multi_ is set only once curl_ is loaded, so testing it covers a missing library as well.
    CURL* easy = multi_ ? curl_->easy_init() : nullptr;
    if (!easy) {
        request->Fail("Network unavailable");
        return request;
    }
    curl_->easy_setopt(easy, CURLOPT_URL, request->url_.c_str());
    curl_->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_->easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_->easy_setopt(easy, CURLOPT_MAXREDIRS, lim.maxRedirects);
    curl_->easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, lim.connectTimeoutMs);
    curl_->easy_setopt(easy, CURLOPT_TIMEOUT_MS, lim.totalTimeoutMs);
    // This can stop a transfer by its announced length; OnBody counts the bytes that arrive, for
    // responses that announce none.
    curl_->easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(lim.maxBytes));
    curl_->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_->easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::OnBody);
    // libcurl keeps raw pointers to the request, its error buffer and its URL owner; the reference
    // in active_ keeps the request alive until Release frees the handle.
    curl_->easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
    curl_->easy_setopt(easy, CURLOPT_ERRORBUFFER, request->errorBuffer_);
    curl_->easy_setopt(easy, CURLOPT_PRIVATE, request.get());
    if (curl_->multi_add_handle(multi_, easy) != CURLM_OK) {
        curl_->easy_cleanup(easy);
        request->Fail("Network unavailable");
        return request;
    }
    request->easy_ = easy;
    active_.push_back(request);
    int running = 0;
    // Gets the transfer going at once, but its completion is only read in FrameBegin.
    curl_->multi_perform(multi_, &running);
    return request;
}

void NetModule::WaitForActivity(int timeoutMs) {
    if (active_.empty()) return;
    curl_->multi_poll(multi_, nullptr, 0, timeoutMs, nullptr);
}

void NetModule::FrameBegin() {
    ReapChildren();
    if (active_.empty()) return;
    int running = 0;
    curl_->multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* msg = curl_->multi_info_read(multi_, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        WebRequest* request = nullptr;
        curl_->easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &request);
        // Finish frees the handle and with it the message, so the result is passed by value.
        if (request) Finish(*request, msg->data.result);
    }
    // Finished requests, and those nobody holds any more (their waiters are gone), leave the list.
    std::erase_if(active_, [this](const std::shared_ptr<WebRequest>& r) {
        // A use count of 1 means only active_ still holds the request, so an unfinished transfer
        // is cancelled here.
        if (!r->done_ && r.use_count() > 1) return false;
        Release(*r);
        return true;
    });
}

void NetModule::Finish(WebRequest& request, int result) {
    auto* easy = static_cast<CURL*>(request.easy_);
    curl_->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &request.responseCode_);
    const auto code = static_cast<CURLcode>(result);
    // Size comes first because a transfer cut off by OnBody also ends with a libcurl error, which
    // would hide the real cause.
    if (request.tooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
        request.Fail("Response larger than " + std::to_string(request.limits_.maxBytes) + " bytes");
    } else if (code != CURLE_OK) {
        // libcurl's detailed text is preferred; the generic one stands in when the buffer stayed
        // empty.
        request.Fail(request.errorBuffer_[0] ? std::string(request.errorBuffer_) : curl_->easy_strerror(code));
    } else if (request.responseCode_ >= 400) {
        request.Fail("HTTP error " + std::to_string(request.responseCode_));
    } else {
        request.done_ = true;
    }
    Release(request);
}

void NetModule::Release(WebRequest& request) {
    if (!request.easy_) return;
    auto* easy = static_cast<CURL*>(request.easy_);
    curl_->multi_remove_handle(multi_, easy);
    curl_->easy_cleanup(easy);
    request.easy_ = nullptr;
}

void NetModule::ReapChildren() {
    // With WNOHANG, waitpid gives 0 while the child runs. Its pid (exited) and -1 (nothing to wait
    // for) both drop the entry.
    std::erase_if(children_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

} // namespace tf
