#pragma once
#include <string>
#include <string_view>

namespace engine {

// Hands a web address to the system's opener (the player's browser). The platform installs the
// opener at start; with none installed nothing is opened and Open says so.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Starts opening `address`; false (with the reason in `error`) when it could not be started.
    // Whether the browser then shows the page is not known here.
    virtual bool OpenAddress(const std::string& address, std::string& error) = 0;

    // Only http and https addresses without blanks or control characters are opened: a stored
    // address is outside input, and anything else (a file, a program, an option) must not reach
    // the opener.
    static bool IsWebAddress(std::string_view address);

    // Checks the address, then opens it through the installed opener; logs why when it does not.
    static bool Open(const std::string& address);

    // Not owned; null removes it.
    static void Install(UrlOpener* opener);
};

}  // namespace engine
