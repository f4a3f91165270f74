/*
 * Lets the game reach the desktop and the engine's app-wide settings. OpenURL first turns its
 * input into a web address through DesktopAddress, where an empty result means refusal, then gives
 * it to the module's hook if one is set, or else starts xdg-open as a child process. The
 * identifier and the quit flag live in the current engine's NetModule, so they change with the
 * engine.
 */
#include "platform/net/Application.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/net/NetModule.h"
#include "platform/net/Url.h"

#include <spawn.h>

#include <cstring>

extern char** environ;

namespace tf {
namespace {
constexpr std::string_view kStoreWeb = "https://play.google.com/store/apps/";
constexpr size_t kMaxAddressLength = 4096;

bool HasUnsafeCharacters(std::string_view url) {
    for (char ch : url) {
        // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and be
        // refused as control characters.
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7F) return true;
    }
    return false;
}
} // namespace

const std::string& Application::identifier() { return NetModule::Of(Engine::Get()).appIdentifier; }

void Application::SetIdentifier(std::string id) { NetModule::Of(Engine::Get()).appIdentifier = std::move(id); }

std::string Application::DesktopAddress(std::string_view url) {
    if (url.empty() || url.size() > kMaxAddressLength || HasUnsafeCharacters(url)) return {};
    if (IsWebUrl(url)) return std::string(url);
    constexpr std::string_view kMarket = "market";
    if (UrlScheme(url) != kMarket || url.substr(kMarket.size(), 3) != "://") return {};
    const std::string_view rest = url.substr(kMarket.size() + 3);
    for (std::string_view page : {"details?", "dev?"})
        if (rest.starts_with(page)) return std::string(kStoreWeb) + std::string(rest);
    return {};
}

bool Application::OpenURL(std::string_view url) {
    const std::string address = DesktopAddress(url);
    if (address.empty()) {
        Log::Error("OpenURL refused: " + std::string(url.substr(0, 200)));
        return false;
    }
    NetModule& net = NetModule::Of(Engine::Get());
    if (net.openUrlHook) {
        net.openUrlHook(address);
        return true;
    }
    std::string program = "xdg-open";
    std::string argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so rc and not errno goes to strerror.
    const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::Error("OpenURL failed: " + std::string(std::strerror(rc)));
        return false;
    }
    net.AdoptChild(pid);
    return true;
}

void Application::Quit() {
    Log::Info("Quit requested");
    NetModule::Of(Engine::Get()).quitRequested = true;
}

bool Application::quitRequested() { return NetModule::Of(Engine::Get()).quitRequested; }

} // namespace tf
