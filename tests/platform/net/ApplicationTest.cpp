/*
 * Checks how the application layer opens web addresses and reports its identifier and
 * reachability. DesktopAddress is the filter and translator: it returns the address to open, or an
 * empty string to refuse. OpenURL passes accepted results to the module's hook, which the fixture
 * points at a list.
 */
#include "platform/net/Application.h"
#include "common/EngineFixture.h"
#include "platform/net/NetModule.h"
#include "platform/net/Network.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

class NetApplication : public test::EngineFixture {
protected:
    NetApplication() {
        NetModule::Of(*engine).openUrlHook = [this](const std::string& url) { opened.push_back(url); };
    }
    std::vector<std::string> opened;
};

TEST_F(NetApplication, DesktopAddressOfEachScheme) {
    struct Case {
        const char* url;
        const char* address; // empty: refused
    };
    // Web addresses pass unchanged, while store links become web pages, whatever the case of their
    // scheme. Only the details and dev forms translate; search is refused, and so is a link
    // without the two slashes. A space or control character anywhere refuses an otherwise good
    // address.
    const Case cases[] = {
        {"https://example.com/a?b=c", "https://example.com/a?b=c"},
        {"http://example.com/", "http://example.com/"},
        {"market://details?id=com.maker.game", "https://play.google.com/store/apps/details?id=com.maker.game"},
        {"MARKET://details?id=a.b", "https://play.google.com/store/apps/details?id=a.b"},
        {"market://dev?id=123", "https://play.google.com/store/apps/dev?id=123"},
        {"market://search?q=x", ""},
        {"market:details?id=a", ""},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"-h", ""},
        {"", ""},
        {"https://example.com/a b", ""},
        {"https://example.com/\n--help", ""},
        {"https://example.com/\x7f", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Application::DesktopAddress(c.url), c.address) << c.url;
}

TEST_F(NetApplication, OpenURLHandsOverOnlyAcceptedAddresses) {
    EXPECT_TRUE(Application::OpenURL("market://details?id=com.maker.game"));
    EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
    EXPECT_TRUE(Application::OpenURL("https://example.com/privacy"));
    // Comparing the whole list also proves that the refused address never reached the hook, and
    // that the store link arrived already translated.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.maker.game",
                                                "https://example.com/privacy"}));
    EXPECT_TRUE(Log::Contains("OpenURL refused: file:///etc/passwd"));
}

TEST_F(NetApplication, IdentifierHasADefaultAndCanBeConfigured) {
    EXPECT_EQ(Application::identifier(), kDefaultAppIdentifier);
    Application::SetIdentifier("com.maker.tractor");
    EXPECT_EQ(Application::identifier(), "com.maker.tractor");
}

TEST_F(NetApplication, ReachabilityFollowsTheConfiguredAnswer) {
    // Both answers are set explicitly, so the test doesn't lean on the default.
    NetModule::Of(*engine).reachable = false;
    EXPECT_FALSE(Network::IsReachable());
    NetModule::Of(*engine).reachable = true;
    EXPECT_TRUE(Network::IsReachable());
}

} // namespace
} // namespace tf
