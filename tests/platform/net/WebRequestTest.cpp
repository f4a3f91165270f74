/*
 * Checks web requests against a local server: content, refused schemes, errors, limits and
 * lifetime. A request is started with Get and then advances as frames are pumped, until isDone.
 * Failures show up as error text on the request with no data, and the module's active count tells
 * whether a transfer is still held.
 */
#include "platform/net/WebRequest.h"
#include "common/EngineFixture.h"
#include "platform/net/LocalHttpServer.h"
#include "platform/net/NetModule.h"
#include "platform/net/NetPump.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

class NetWebRequest : public test::EngineFixture {
protected:
    std::shared_ptr<WebRequest> Fetch(const std::string& url, const WebRequestLimits& limits = {}) {
        auto request = WebRequest::Get(url, limits);
        // Not a fatal assertion, since those can't be used in a function that returns a value. If
        // the pump runs out of frames, the unfinished request is still returned.
        EXPECT_TRUE(test::PumpUntil(*engine, [&] { return request->isDone(); })) << url;
        return request;
    }
    test::LocalHttpServer server;
};

TEST_F(NetWebRequest, FetchesTextAndBytes) {
    // The explicit length carries the string past its embedded zero. 19 is the 18 written
    // characters plus the literal's closing zero, so the body ends in a zero byte too.
    const std::string body("line one\n\0\xff binary", 19);
    server.Set("/a.json", {.body = body});
    auto request = Fetch(server.Url("/a.json"));
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), body);
    EXPECT_EQ(request->data(), std::vector<std::uint8_t>(body.begin(), body.end()));
    EXPECT_EQ(NetModule::Of(*engine).activeCount(), 0u);
}

TEST_F(NetWebRequest, RefusesOtherSchemesAtOnce) {
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "", "127.0.0.1/x", "javascript:alert(1)",
                            "gopher://127.0.0.1/", "http:/missing-slash", "FILE:///etc/hostname"}) {
        // No frame is pumped here: the refusal has to be complete when Get returns, without a
        // transfer being started.
        auto request = WebRequest::Get(url);
        EXPECT_TRUE(request->isDone()) << url;
        EXPECT_NE(request->error(), "") << url;
        EXPECT_TRUE(request->data().empty()) << url;
    }
    EXPECT_EQ(NetModule::Of(*engine).activeCount(), 0u);
    EXPECT_EQ(server.TotalHits(), 0);
}

TEST_F(NetWebRequest, AcceptsUpperCaseWebScheme) {
    server.Set("/x", {.body = "ok"});
    auto request = Fetch("HTTP://127.0.0.1:" + std::to_string(server.port()) + "/x");
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->text(), "ok");
}

TEST_F(NetWebRequest, HttpErrorStatusIsAnError) {
    // No route is set for this path, so the server answers 404.
    auto request = Fetch(server.Url("/missing"));
    EXPECT_EQ(request->responseCode(), 404);
    EXPECT_EQ(request->error(), "HTTP error 404");
    EXPECT_TRUE(request->text().empty());
}

TEST_F(NetWebRequest, ConnectionRefusedIsAnError) {
    // Port 1 on loopback: nothing listens there.
    auto request = Fetch("http://127.0.0.1:1/x");
    EXPECT_NE(request->error(), "");
    // The code stays 0 because no HTTP response ever arrived.
    EXPECT_EQ(request->responseCode(), 0);
}

TEST_F(NetWebRequest, BodiesPastTheCapAreAbandoned) {
    struct Case {
        const char* name;
        test::HttpRoute route;
        size_t cap;
    };
    // A declared length can be checked before the body arrives, but a chunked response announces
    // no total, so only counting the received bytes can stop it. 50u << 20 is 52,428,800 bytes.
    const Case cases[] = {
        {"declared length over the default cap", {.streamBytes = 50u << 20}, WebRequestLimits{}.maxBytes},
        {"chunked stream over the default cap",
         {.streamBytes = 50u << 20, .chunked = true},
         WebRequestLimits{}.maxBytes},
        {"declared length over a small cap", {.streamBytes = 3000}, 2000},
        {"chunked over a small cap", {.streamBytes = 200000, .chunked = true}, 100000},
    };
    for (const Case& c : cases) {
        server.Set("/big", c.route);
        WebRequestLimits limits;
        limits.maxBytes = c.cap;
        auto request = Fetch(server.Url("/big"), limits);
        EXPECT_EQ(request->error(), "Response larger than " + std::to_string(c.cap) + " bytes") << c.name;
        EXPECT_TRUE(request->data().empty()) << c.name;
    }
    // The cap is inclusive: 2000 bytes under a cap of 2000 still succeed.
    server.Set("/exact", {.streamBytes = 2000});
    WebRequestLimits limits;
    limits.maxBytes = 2000;
    auto exact = Fetch(server.Url("/exact"), limits);
    EXPECT_EQ(exact->error(), "");
    EXPECT_EQ(exact->data().size(), 2000u);
}

TEST_F(NetWebRequest, DefaultLimitsComeFromTheModule) {
    NetModule::Of(*engine).limits.maxBytes = 10;
    server.Set("/eleven", {.body = "eleven byte"});
    // Fetch isn't used because it always passes limits of its own, which would hide the module's.
    // The body is 11 bytes, one over the cap.
    auto request = WebRequest::Get(server.Url("/eleven"));
    ASSERT_TRUE(test::PumpUntil(*engine, [&] { return request->isDone(); }));
    EXPECT_EQ(request->error(), "Response larger than 10 bytes");
}

TEST_F(NetWebRequest, RedirectsStayOnTheWebAndAreBounded) {
    server.Set("/target", {.body = "arrived"});
    server.Set("/hop", {.status = 302, .redirect = server.Url("/target")});
    auto followed = Fetch(server.Url("/hop"));
    EXPECT_EQ(followed->error(), "");
    EXPECT_EQ(followed->text(), "arrived");

    server.Set("/to-file", {.status = 302, .redirect = "file:///etc/passwd"});
    // The scheme rule has to hold for redirect targets as well, not just for the address first
    // asked for.
    auto toFile = Fetch(server.Url("/to-file"));
    EXPECT_NE(toFile->error(), "");
    EXPECT_TRUE(toFile->data().empty());

    server.Set("/loop", {.status = 302, .redirect = server.Url("/loop")});
    WebRequestLimits limits;
    limits.maxRedirects = 3;
    auto loop = Fetch(server.Url("/loop"), limits);
    EXPECT_NE(loop->error(), "");
    // The first request plus three followed redirects makes four hits.
    EXPECT_EQ(server.Hits("/loop"), 4);
}

TEST_F(NetWebRequest, SilentServerTimesOut) {
    server.Set("/slow", {.hang = true});
    WebRequestLimits limits;
    limits.totalTimeoutMs = 300;
    auto request = Fetch(server.Url("/slow"), limits);
    EXPECT_NE(request->error(), "");
    EXPECT_EQ(request->responseCode(), 0);
}

TEST_F(NetWebRequest, DroppedRequestIsCancelled) {
    server.Set("/slow", {.hang = true});
    // The returned pointer is dropped at the end of this statement, leaving the request without an
    // owner. The transfer still counts as active until the next frame cancels it.
    WebRequest::Get(server.Url("/slow"));
    EXPECT_EQ(NetModule::Of(*engine).activeCount(), 1u);
    Step();
    EXPECT_EQ(NetModule::Of(*engine).activeCount(), 0u);
}

TEST_F(NetWebRequest, RequestsInFlightFailWhenTheEngineGoes) {
    server.Set("/slow", {.hang = true});
    auto request = WebRequest::Get(server.Url("/slow"));
    // The request outlives the engine here, so it must be finished with an error, not left
    // pending, and stay readable afterwards.
    engine.reset();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "Request aborted");
}

} // namespace
} // namespace tf
