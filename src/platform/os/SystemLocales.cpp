/*
 * Builds the list of preferred locales from the environment first and SDL second. Every entry goes
 * through one helper that filters and removes duplicates, so the order of the calls is the order
 * of preference.
 */
#include "platform/os/SystemLocales.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace platform {
namespace {

void AddLocale(std::vector<std::string>& out, std::string locale) {
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return;
    // Names are compared as whole strings: "sv_SE.UTF-8" and "sv_SE" both stay in the list.
    if (std::find(out.begin(), out.end(), locale) == out.end()) out.push_back(std::move(locale));
}

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::vector<std::string> GetSystemLocales() {
    std::vector<std::string> locales;
    // LANGUAGE is a priority list, honoured only when the locale itself is not C.
    std::string primary = Env("LC_ALL");
    // A variable set to an empty string counts as unset, so the next one is tried.
    if (primary.empty()) primary = Env("LC_MESSAGES");
    if (primary.empty()) primary = Env("LANG");
    if (!primary.empty() && primary != "C" && primary != "POSIX") {
        std::istringstream list(Env("LANGUAGE"));
        for (std::string item; std::getline(list, item, ':');) AddLocale(locales, item);
    }
    AddLocale(locales, primary);

    if (SDL_Locale* preferred = SDL_GetPreferredLocales()) {
        // SDL ends the array with an entry whose language is null. The country may be null too:
        // "en" with "GB" gives "en_GB", without it just "en".
        for (SDL_Locale* l = preferred; l->language; ++l)
            AddLocale(locales, l->country ? std::string(l->language) + "_" + l->country : std::string(l->language));
        SDL_free(preferred);
    }
    return locales;
}

}  // namespace platform
