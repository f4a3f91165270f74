/*
 * Measures how long a host takes to answer one probe. The constructor sends an ICMP echo, or
 * starts a TCP connect if that cannot be sent, and leaves the waiting to a thread running
 * Probe::Wait. That thread ends in Finish or GiveUp, unless the constructor already settled the
 * probe itself. Callers read the atomic results or block in WaitForAnswer, and the destructor
 * stops and joins the thread before the shared Probe goes away.
 */
#include "platform/net/Ping.h"

#include "platform/engine/Log.h"
#include "platform/net/Ipv4.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

namespace tf {

using Clock = std::chrono::steady_clock;

struct Ping::Probe {
    // Waits in the background for the answer to a probe sent at sent.
    void Wait(Clock::time_point sent);
    // Marks the probe done (with its reply time) or given up, and wakes WaitForAnswer.
    void Finish(int replyMs);
    void GiveUp();

    // done and failed both start false and at most one becomes true; both false means the wait is
    // still running.
    std::atomic<bool> done{false};
    std::atomic<bool> failed{false};
    std::atomic<int> timeMs{-1};
    std::atomic<Method> method{Method::None};
    // Set before the waiter thread starts and left alone until it has been joined, so it needs no
    // lock.
    int socket = -1;
    int stop = -1; // eventfd that ends the wait early
    std::thread waiter;
    std::mutex mutex;
    std::condition_variable finished;

    ~Probe() {
        if (socket >= 0) close(socket);
        if (stop >= 0) close(stop);
    }
};

namespace {

// Internet checksum: adds big-endian 16-bit words, folds the carries back in and inverts. The echo
// packet below sums to 0x17EAB, which folds to 0x7EAC and gives 0x8153.
std::uint16_t Checksum(const std::uint8_t* data, size_t size) {
    std::uint32_t sum = 0;
    for (size_t i = 0; i + 1 < size; i += 2) sum += static_cast<std::uint32_t>(data[i] << 8 | data[i + 1]);
    if (size % 2) sum += static_cast<std::uint32_t>(data[size - 1] << 8);
    while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<std::uint16_t>(~sum);
}

constexpr std::uint16_t kSequence = 1;

// Sends one echo request on a datagram ICMP socket; -1 when the system does not allow such sockets.
int SendIcmpEcho(const sockaddr_in& to) {
    const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (fd < 0) return -1;
    // An 8-byte ICMP header and 8 bytes of payload. The checksum bytes 2 and 3 must still be zero
    // while the sum is taken. The identifier in bytes 4 and 5 stays zero, as Linux fills it in for
    // this kind of socket.
    std::uint8_t packet[16] = {};
    packet[0] = ICMP_ECHO;
    packet[6] = kSequence >> 8;
    packet[7] = kSequence & 0xFF;
    std::memcpy(packet + 8, "tf-probe", 8);
    const std::uint16_t sum = Checksum(packet, sizeof packet);
    packet[2] = static_cast<std::uint8_t>(sum >> 8);
    packet[3] = static_cast<std::uint8_t>(sum & 0xFF);
    if (sendto(fd, packet, sizeof packet, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) < 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Starts a non-blocking connect; sets answered when it finished at once (accepted or refused).
int StartTcpConnect(const sockaddr_in& to, bool& answered) {
    answered = false;
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    // A refusal also comes back from the host, so it times the round trip as well as an accepted
    // connect does.
    if (connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0 || errno == ECONNREFUSED) {
        answered = true;
        return fd;
    }
    if (errno != EINPROGRESS) {
        close(fd);
        return -1;
    }
    return fd;
}

// Whether the ready socket holds the answer the probe waits for.
bool IsAnswer(Ping::Method method, int fd) {
    if (method == Ping::Method::Tcp) {
        int error = 0;
        socklen_t size = sizeof error;
        // A writable socket only says that the connect ended; SO_ERROR says how. 0 and
        // ECONNREFUSED count as answers, EHOSTUNREACH does not.
        if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0) return false;
        return error == 0 || error == ECONNREFUSED;
    }
    std::uint8_t reply[256];
    const ssize_t n = recv(fd, reply, sizeof reply, 0);
    if (n < 8) return false;
    // A datagram ICMP socket delivers the message without its IP header, so the sequence sits at
    // bytes 6 and 7 as in the sent packet.
    const int sequence = reply[6] << 8 | reply[7];
    return reply[0] == ICMP_ECHOREPLY && sequence == kSequence;
}

} // namespace

void Ping::Probe::Wait(Clock::time_point sent) {
    const auto deadline = sent + std::chrono::milliseconds(Ping::kMaxWaitMs);
    const Ping::Method m = method;
    while (true) {
        // Recomputed on each pass, so interrupted polls and stray packets cannot stretch the wait
        // beyond the deadline.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) break;
        pollfd fds[2] = {{socket, static_cast<short>(m == Ping::Method::Tcp ? POLLOUT : POLLIN), 0}, {stop, POLLIN, 0}};
        const int ready = poll(fds, 2, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        // The stop event is looked at before the socket, so a Ping being destroyed gives up even
        // if an answer arrived too.
        if (ready < 0 || fds[1].revents) break;
        if (ready == 0) continue;
        if (IsAnswer(m, socket)) {
            Finish(
                static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent).count()));
            return;
        }
        // A TCP connect that failed otherwise (unreachable) is final; an ICMP read that was not our
        // reply just waits on.
        if (m == Ping::Method::Tcp) break;
    }
    GiveUp();
}

void Ping::Probe::Finish(int replyMs) {
    {
        // Changing the flags under the mutex keeps WaitForAnswer from missing the wake-up between
        // its test and its sleep. timeMs is stored before done, so a poller that sees done also
        // sees the time.
        std::lock_guard lock(mutex);
        timeMs = replyMs;
        done = true;
    }
    finished.notify_all();
}

void Ping::Probe::GiveUp() {
    {
        std::lock_guard lock(mutex);
        failed = true;
    }
    finished.notify_all();
}

Ping::Ping(std::string address, int tcpPort) : address_(std::move(address)), probe_(std::make_unique<Probe>()) {
    sockaddr_in to{};
    to.sin_family = AF_INET;
    const std::optional<std::uint32_t> ip = ParseIpv4(address_);
    if (!ip) {
        Log::Error("Ping: not an IPv4 address: " + address_);
        // No thread exists yet, so the flag can be set without the lock.
        probe_->failed = true;
        return;
    }
    to.sin_addr.s_addr = *ip;
    // Taken before the first attempt, so a TCP fallback is timed from here too.
    const auto sent = Clock::now();
    if ((probe_->socket = SendIcmpEcho(to)) >= 0) {
        probe_->method = Method::Icmp;
    } else {
        to.sin_port = htons(static_cast<std::uint16_t>(tcpPort));
        bool answered = false;
        probe_->socket = StartTcpConnect(to, answered);
        probe_->method = Method::Tcp;
        if (probe_->socket < 0) {
            Log::Error("Ping: could not reach " + address_);
            probe_->failed = true;
            return;
        }
        if (answered) {
            probe_->Finish(
                static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent).count()));
            return;
        }
    }
    // Must exist before the thread starts, since Wait polls it from its first pass.
    probe_->stop = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (probe_->stop < 0) {
        probe_->failed = true;
        return;
    }
    // The raw pointer stays valid because the destructor joins the thread before probe_ is
    // destroyed.
    probe_->waiter = std::thread([probe = probe_.get(), sent] { probe->Wait(sent); });
}

// probe_ stays null, so the base accessors report not done, -1, not failed and Method::None.
Ping::Ping(std::string address, Unsent) : address_(std::move(address)) {}

Ping::~Ping() {
    if (!probe_ || !probe_->waiter.joinable()) return;
    const std::uint64_t one = 1;
    // Wakes the poll at once; without it the join could last up to kMaxWaitMs. An eventfd takes
    // exactly such an 8-byte value.
    if (write(probe_->stop, &one, sizeof one) < 0) Log::Error("Ping: could not stop the probe");
    probe_->waiter.join();
}

bool Ping::isDone() const { return probe_ && probe_->done; }

int Ping::time() const { return probe_ ? probe_->timeMs.load() : -1; }

bool Ping::failed() const { return probe_ && probe_->failed; }

Ping::Method Ping::method() const { return probe_ ? probe_->method.load() : Method::None; }

bool Ping::WaitForAnswer(int timeoutMs) const {
    // isDone is virtual, so a derived class that sends nothing gives its own answer here, without
    // blocking.
    if (!probe_) return isDone();
    std::unique_lock lock(probe_->mutex);
    // The condition is tested before sleeping, so a settled probe returns at once.
    probe_->finished.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [&] { return probe_->done || probe_->failed; });
    return probe_->done;
}

} // namespace tf
