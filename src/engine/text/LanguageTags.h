#pragma once
#include <string>
#include <string_view>

namespace engine {

// The BCP 47 tag of a language as engine::Localization names it ("Japanese" -> "ja", "ara" -> "ar",
// "Chinese (Traditional)" -> "zh-Hant"); "en" for a name it does not know.
std::string GetLanguageTag(std::string_view languageName);

// Whether the language reads right to left (Arabic), by its tag.
bool IsRightToLeftLanguage(std::string_view languageName);

}  // namespace engine
