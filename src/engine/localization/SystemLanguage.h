#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The offered language (a name of Localization::DefaultLanguages()) for a system locale, or nothing
// when none fits. Accepts POSIX locale names and language tags: "pt_BR.UTF-8", "zh_TW", "zh-Hant-HK",
// "sr_RS@latin", "de". Language and region letters may be in any case. "C", "POSIX", an empty or
// malformed name, and languages we do not offer give nothing.
//
// Chinese: Traditional for the script Hant or the regions TW, HK and MO, else Simplified.
// Spanish: "Spanish" with no region or the regions ES and GQ, "SpanishLatin" for any other region.
// Portuguese: always "Portuguese" (both Portuguese columns of the text table hold the same texts).
std::optional<std::string> LanguageFromLocale(std::string_view locale);

}  // namespace engine
