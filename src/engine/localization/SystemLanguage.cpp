/*
 * Turns a locale name into the name of an offered language. The text is cut at its codeset or
 * modifier, split into lower-case parts, and the first part is tested as a language code. The
 * remaining parts are sorted into script, region and ignored variants. Chinese and Spanish are
 * then decided from script or region, and other codes are looked up in a table.
 */
#include "engine/localization/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast matters: std::tolower is undefined for a negative char, which a non-ASCII byte can
    // be.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool IsAlpha(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

bool IsDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// ISO 639-1 code → offered language, for the languages with a single column.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kSimpleLanguages = {{
    {"en", "English"},
    {"vi", "Vietnamese"},
    {"ar", "ara"},
    {"de", "German"},
    {"hi", "Hindi"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"ms", "Malay"},
    {"fr", "French"},
    {"pt", "Portuguese"},
    {"ru", "Russian"},
    {"th", "Thai"},
    {"es", "Spanish"},  // refined by region below
}};

}  // namespace

std::optional<std::string> LanguageFromLocale(std::string_view locale) {
    // Drop the codeset ("pt_BR.UTF-8") and the modifier ("sr_RS@latin").
    locale = locale.substr(0, locale.find_first_of(".@"));

    std::vector<std::string> parts;
    size_t start = 0;
    // With <= an empty locale still yields one empty part, so front() below is valid. "pt_BR"
    // gives "pt" and "br", then start is 6, past the size of 5.
    while (start <= locale.size()) {
        const size_t end = std::min(locale.find_first_of("_-", start), locale.size());
        parts.push_back(Lower(locale.substr(start, end - start)));
        start = end + 1;
    }
    const std::string& language = parts.front();
    // "C" is too short and "posix" too long, so both end here.
    if (language.size() < 2 || language.size() > 3 || !IsAlpha(language))
        return std::nullopt;

    std::string script;
    std::string region;
    for (size_t i = 1; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (part.size() == 4 && IsAlpha(part) && script.empty() && region.empty()) {
            script = part;
        } else if ((part.size() == 2 && IsAlpha(part)) || (part.size() == 3 && IsDigits(part))) {
            if (region.empty())
                region = part;
        } else if (part.empty() || !std::all_of(part.begin(), part.end(), [](char c) {
                       return std::isalnum(static_cast<unsigned char>(c));
                   })) {
            // An empty part, as in "pt__BR", rejects the whole name.
            return std::nullopt;
        }  // other parts (variants such as "posix" or "valencia") do not change the language
    }

    if (language == "zh") {
        // A script outranks the region: "zh-Hans-TW" is Simplified although its region is "tw".
        const bool traditional =
            script == "hant" || (script.empty() && (region == "tw" || region == "hk" || region == "mo"));
        return traditional ? "Chinese (Traditional)" : "Chinese (Simplified)";
    }
    if (language == "es") {
        const bool spain = region.empty() || region == "es" || region == "gq";
        return spain ? "Spanish" : "SpanishLatin";
    }
    for (const auto& [code, name] : kSimpleLanguages)
        if (language == code)
            return std::string(name);
    return std::nullopt;
}

}  // namespace engine
