#pragma once
// Small helpers for web addresses: the scheme and percent-encoding of query values.
#include <string>
#include <string_view>

namespace tf {

// The address's scheme in lower case ("https" of "HTTPS://a/b"); empty when it has none.
std::string UrlScheme(std::string_view url);

// True for http and https addresses: the only ones the game fetches or opens in a browser.
bool IsWebUrl(std::string_view url);

// Percent-encodes everything except the unreserved characters (letters, digits, "-._~").
std::string PercentEncode(std::string_view value);

} // namespace tf
