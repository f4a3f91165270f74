#pragma once
// Ping: one echo probe to an IPv4 address, answered in the background; the caller polls isDone and time.
#include <memory>
#include <string>

namespace tf {

// An unprivileged ICMP echo where the system allows it (a datagram ICMP socket), else a TCP connect
// to tcpPort timed until the host answers (accepted or refused both count as an answer). The probe is
// done only once an answer came: an address that does not parse, a send that fails or a host that
// stays silent leaves it not done, so the caller's time-out decides.
class Ping {
public:
    // How the probe reaches the host.
    enum class Method { None, Icmp, Tcp };

    static constexpr int kDefaultTcpPort = 443;
    // Longest the background wait lasts; a probe still unanswered then stays not done.
    static constexpr int kMaxWaitMs = 10'000;

    explicit Ping(std::string address, int tcpPort = kDefaultTcpPort);
    virtual ~Ping();
    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;

    const std::string& ip() const { return address_; }
    virtual bool isDone() const;
    // Reply time in milliseconds once done; -1 before.
    virtual int time() const;
    // The probe gave up (unusable address, no socket, no answer within kMaxWaitMs).
    bool failed() const;
    Method method() const;
    // Blocks until the probe is done or has given up, at most timeoutMs; returns isDone(). For headless
    // tools and tests that must not race the background wait.
    bool WaitForAnswer(int timeoutMs) const;

protected:
    // A probe of address that sends nothing (for scripted probes).
    struct Unsent {};
    Ping(std::string address, Unsent);

private:
    struct Probe;
    std::string address_;
    std::unique_ptr<Probe> probe_;
};

} // namespace tf
