/*
 * Checks the reachability probe against the local host, so no outside network is needed. The probe
 * uses an ICMP echo where the system permits it and a TCP connect otherwise, and the tests ask
 * IcmpAllowed which of the two to expect.
 */
#include "platform/net/Ping.h"
#include "common/EngineFixture.h"
#include "platform/net/LocalHttpServer.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tf::test {
namespace {

constexpr int kWaitMs = 5000;

// Opening the socket is the whole test: systems can deny ICMP datagram sockets to ordinary users.
bool IcmpAllowed() {
    const int fd = socket(AF_INET, SOCK_DGRAM, IPPROTO_ICMP);
    if (fd < 0) return false;
    close(fd);
    return true;
}

TEST(CheckInternetProbe, ALocalHostAnswersQuickly) {
    LocalHttpServer server; // a listening port for the connect fallback
    Ping ping("127.0.0.1", server.port());
    ASSERT_TRUE(ping.WaitForAnswer(kWaitMs));
    EXPECT_TRUE(ping.isDone());
    EXPECT_FALSE(ping.failed());
    EXPECT_GE(ping.time(), 0);
    EXPECT_LT(ping.time(), 120);
    EXPECT_EQ(ping.method(), IcmpAllowed() ? Ping::Method::Icmp : Ping::Method::Tcp);
    EXPECT_EQ(ping.ip(), "127.0.0.1");
}

TEST(CheckInternetProbe, ARefusedConnectIsStillAnAnswer) {
    if (IcmpAllowed()) GTEST_SKIP() << "the echo path answers here";
    int port = 0;
    {
        // The inner scope destroys the server before the ping starts, leaving a port that refuses
        // connections. A refusal still comes from the host, so it counts as an answer.
        LocalHttpServer closed; // a port that was just free and is closed again
        port = closed.port();
    }
    Ping ping("127.0.0.1", port);
    ASSERT_TRUE(ping.WaitForAnswer(kWaitMs));
    EXPECT_GE(ping.time(), 0);
}

TEST(CheckInternetProbe, AnAddressThatDoesNotParseNeverAnswers) {
    Log::SetEcho(false);
    Log::Clear();
    // 256 doesn't fit an octet, and ::1 is IPv6.
    for (const char* address : {"not-an-ip", "", "256.1.1.1", "::1"}) {
        Ping ping(address);
        EXPECT_FALSE(ping.WaitForAnswer(10)) << address;
        EXPECT_TRUE(ping.failed()) << address;
        EXPECT_EQ(ping.time(), -1) << address;
    }
    EXPECT_TRUE(Log::Contains("Ping: not an IPv4 address: not-an-ip"));
}

} // namespace
} // namespace tf::test
