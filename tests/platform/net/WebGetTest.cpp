/*
 * Checks awaiting a web request inside a script routine. Fetcher records the frame before and
 * after the wait, and the tests compare the two to see whether the routine was suspended. Real
 * transfers need PumpUntil, which alternates network activity with frames; a refused address needs
 * only a single step.
 */
#include "platform/net/WebGet.h"
#include "common/EngineFixture.h"
#include "platform/engine/Script.h"
#include "platform/net/LocalHttpServer.h"
#include "platform/net/NetPump.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

// Fetches one address in a routine started on its first frame, the way game scripts do.
class Fetcher : public Script {
public:
    std::string url;
    std::shared_ptr<WebRequest> result;
    std::uint64_t startFrame = 0;
    std::uint64_t resumeFrame = 0;

protected:
    void Start() override { StartCoroutine(Fetch()); }

private:
    Routine Fetch() {
        startFrame = Time::frameCount();
        auto request = co_await WebGet(url);
        resumeFrame = Time::frameCount();
        // Assigned last, so a result that isn't null means both frame numbers are recorded.
        result = request;
    }
};

class NetWebGet : public test::EngineFixture {
protected:
    Fetcher* Spawn(const std::string& url) {
        auto* fetcher = engine->CreateObject("Fetcher")->AddComponent<Fetcher>();
        // Setting the address after AddComponent is early enough, because Start waits for the
        // first frame.
        fetcher->url = url;
        return fetcher;
    }
    test::LocalHttpServer server;
};

TEST_F(NetWebGet, RoutineResumesWithTheResultOnALaterFrame) {
    server.Set("/d", {.body = "descriptor"});
    auto* fetcher = Spawn(server.Url("/d"));
    ASSERT_TRUE(test::PumpUntil(*engine, [&] { return fetcher->result != nullptr; }));
    EXPECT_EQ(fetcher->result->text(), "descriptor");
    EXPECT_GT(fetcher->resumeFrame, fetcher->startFrame);
}

TEST_F(NetWebGet, RefusedAddressResumesAtOnce) {
    auto* fetcher = Spawn("file:///etc/passwd");
    Step();
    ASSERT_NE(fetcher->result, nullptr);
    EXPECT_EQ(fetcher->resumeFrame, fetcher->startFrame);
    EXPECT_NE(fetcher->result->error(), "");
}

TEST_F(NetWebGet, WaitDoesNotBlockFramesAndDestroyingTheOwnerCancelsIt) {
    server.Set("/slow", {.hang = true});
    auto* fetcher = Spawn(server.Url("/slow"));
    Step();
    // Waits until the server has seen the request, so the owner is destroyed with a transfer truly
    // in flight.
    ASSERT_TRUE(test::PumpUntil(*engine, [&] { return server.Hits("/slow") == 1; }));
    EXPECT_EQ(NetModule::Of(*engine).activeCount(), 1u);
    engine->Destroy(fetcher->gameObject());
    Step(2);
    EXPECT_EQ(NetModule::Of(*engine).activeCount(), 0u);
}

} // namespace
} // namespace tf
