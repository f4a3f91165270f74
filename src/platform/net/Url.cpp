/*
 * Judges and builds web address text byte by byte. UrlScheme extracts and lowers the scheme,
 * IsWebUrl builds on it to accept only http and https, and PercentEncode prepares values for use
 * inside an address.
 */
#include "platform/net/Url.h"

namespace tf {
namespace {
// ASCII only: addresses are never judged by the process locale.
bool IsAlpha(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
char Lower(unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); }
} // namespace

std::string UrlScheme(std::string_view url) {
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return {};
    std::string scheme;
    for (size_t i = 0; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        // Digits, '+', '-' and '.' may not come first. "localhost:80" yields "localhost", while
        // "a/b:c" yields nothing because of the slash.
        const bool ok = IsAlpha(c) || (i > 0 && (IsDigit(c) || c == '+' || c == '-' || c == '.'));
        if (!ok) return {};
        scheme += Lower(c);
    }
    return scheme;
}

bool IsWebUrl(std::string_view url) {
    const std::string scheme = UrlScheme(url);
    // The scheme alone is not enough: "https:/a" leaves ":/a" and is rejected.
    return (scheme == "http" || scheme == "https") && url.substr(scheme.size()).starts_with("://");
}

std::string PercentEncode(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (char ch : value) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (IsAlpha(c) || IsDigit(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += ch;
        } else {
            out += '%';
            // The high four bits come first: a space, 0x20, becomes "%20".
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

} // namespace tf
