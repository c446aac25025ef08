// The preferred locales in the browser: navigator.languages, most preferred first.
#include "platform/os/SystemLocales.h"

#include <cstdlib>

namespace platform {

extern "C" char* tarvelle_browser_languages();  // web/js/library_tarvelle.js: malloc'd, one a line

std::vector<std::string> GetSystemLocales() {
    std::vector<std::string> locales;
    char* list = tarvelle_browser_languages();
    if (!list) return locales;
    std::string text = list;
    std::free(list);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string tag = text.substr(start, end - start);
        for (char& c : tag)
            if (c == '-') c = '_';  // the locale environment's form ("pt_BR"), as the desktop reports it
        bool seen = false;
        for (const auto& known : locales) seen = seen || known == tag;
        if (!tag.empty() && !seen) locales.push_back(tag);
        start = end + 1;
    }
    return locales;
}

}  // namespace platform
