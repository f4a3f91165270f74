#pragma once
// Dotted IPv4 addresses as configuration files and the ping probe take them.
#include <cstdint>
#include <optional>
#include <string>

namespace tf {

// The address in network byte order; none when text is not a dotted IPv4 address (no host names, no IPv6).
std::optional<std::uint32_t> ParseIpv4(const std::string& text);
inline bool IsIpv4Address(const std::string& text) { return ParseIpv4(text).has_value(); }

} // namespace tf
