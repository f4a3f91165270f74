/*
 * Answers from the configured override if there is one, else by scanning the local interfaces.
 * Nothing is sent, so true does not prove that a remote host answers.
 */
#include "platform/net/Network.h"

#include "platform/engine/Engine.h"
#include "platform/net/NetModule.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace tf {
namespace {
bool AnyInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
        // ifa_addr may be null, so it is tested before the address family is read below.
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK)) continue;
        const bool running = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING);
        const int family = i->ifa_addr->sa_family;
        up = running && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(list);
    return up;
}
} // namespace

bool Network::IsReachable() {
    const NetModule& net = NetModule::Of(Engine::Get());
    if (net.reachable) return *net.reachable;
    return AnyInterfaceUp();
}

} // namespace tf
