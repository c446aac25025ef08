/*
 * Maps language names to tags through one fixed table, and derives the reading direction from the
 * tag, so a name added to the table serves both functions.
 */
#include "engine/text/LanguageTags.h"

#include <array>
#include <utility>

namespace engine {

std::string GetLanguageTag(std::string_view languageName) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 19> kTags = {{
        {"English", "en"},
        {"Vietnamese", "vi"},
        {"ara", "ar"},
        {"Arabic", "ar"},
        {"Chinese", "zh-Hans"},
        {"Chinese (Simplified)", "zh-Hans"},
        {"Chinese (Traditional)", "zh-Hant"},
        {"German", "de"},
        {"Hindi", "hi"},
        {"Japanese", "ja"},
        {"Korean", "ko"},
        {"Malay", "ms"},
        {"French", "fr"},
        {"Portuguese", "pt"},
        {"Portuguese2", "pt"},
        {"Russian", "ru"},
        {"SpanishLatin", "es-419"},
        {"Spanish", "es"},
        {"Thai", "th"},
    }};
    // The match is exact and case-sensitive: "arabic" is not found and gives "en".
    for (const auto& [name, tag] : kTags)
        if (name == languageName)
            return std::string(tag);
    return "en";
}

bool IsRightToLeftLanguage(std::string_view languageName) {
    const std::string tag = GetLanguageTag(languageName);
    // Testing the tag lets both "ara" and "Arabic" pass, while an unlisted name reads left to
    // right.
    return tag == "ar" || tag == "he" || tag == "fa" || tag == "ur";
}

}  // namespace engine
