#pragma once
// The running app as the platform sees it: its package identifier, and opening addresses outside the game.
#include <string>
#include <string_view>

namespace tf {

class Application {
public:
    // The running app's package identifier (NetModule::appIdentifier of the current engine).
    static const std::string& identifier();
    static void SetIdentifier(std::string id);

    // Opens an address in the desktop's browser, through an argument vector and never a shell.
    // http and https addresses open as they are; a store address "market://details?..." or
    // "market://dev?..." opens the store's web page with the same query. Anything else, and any
    // address with spaces or control characters, is refused with an error line. Returns whether the
    // address was handed over.
    static bool OpenURL(std::string_view url);

    // The address OpenURL hands over for url; empty when it is refused.
    static std::string DesktopAddress(std::string_view url);

    // Asks the running game to end after the current frame.
    static void Quit();
    static bool quitRequested();
};

} // namespace tf
