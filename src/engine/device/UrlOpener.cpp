/*
 * Judges an address by its text alone, then passes it to the opener held in one file-wide pointer.
 * Open tests the address before it looks for an opener, so a refused address is logged as such
 * even when nothing is installed. Each failure is logged and returns false.
 */
#include "engine/device/UrlOpener.h"

#include <cctype>

#include "engine/Log.h"

namespace engine {

namespace {
UrlOpener* installed = nullptr;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}
}  // namespace

bool UrlOpener::IsWebAddress(std::string_view address) {
    std::string_view rest;
    if (StartsWithNoCase(address, "https://"))
        rest = address.substr(8);
    else if (StartsWithNoCase(address, "http://"))
        rest = address.substr(7);
    else
        return false;
    if (rest.empty() || rest.front() == '/')
        return false;  // no host
    for (char c : address) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and fail the `<= 0x20`
        // test; the cast lets it pass.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F)
            return false;
    }
    return true;
}

bool UrlOpener::Open(const std::string& address) {
    if (!IsWebAddress(address)) {
        Log::Error("Not opening '" + address + "': only http and https addresses are opened");
        return false;
    }
    if (installed == nullptr) {
        Log::Warning("Not opening " + address + ": this system has no opener for addresses");
        return false;
    }
    std::string error;
    if (!installed->OpenAddress(address, error)) {
        Log::Error("Could not open " + address + ": " + error);
        return false;
    }
    return true;
}

void UrlOpener::Install(UrlOpener* opener) {
    installed = opener;
}

}  // namespace engine
