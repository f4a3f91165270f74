/*
 * Turns dotted IPv4 text into the network-order number that socket addresses take, using
 * inet_pton.
 */
#include "platform/net/Ipv4.h"

#include <arpa/inet.h>

namespace tf {

std::optional<std::uint32_t> ParseIpv4(const std::string& text) {
    in_addr parsed{};
    if (inet_pton(AF_INET, text.c_str(), &parsed) != 1) return std::nullopt;
    return parsed.s_addr;
}

} // namespace tf
