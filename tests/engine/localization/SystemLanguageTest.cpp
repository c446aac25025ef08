/*
 * Checks the mapping from system locale names to the language names the game offers. The first
 * test compares a table of locales with exact answers, including the empty answer for locales that
 * are malformed or have no offered language. The second passes the answers to the localization
 * object, so that the two sets of names cannot drift apart.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/localization/Localization.h"
#include "engine/localization/SystemLanguage.h"

namespace {

using engine::LanguageFromLocale;

struct LocaleCase {
    const char* locale;
    // Empty when no offered language fits, which leaves the choice to the caller.
    std::optional<std::string> language;
};

TEST(SystemLanguage, MapsLocalesToOfferedLanguages) {
    // Both separators are accepted, and a codeset after a dot or a modifier after @ does not
    // change the answer. Region matters for Chinese and Spanish: TW, HK and MO give Traditional,
    // while es_MX, es_US and es-419 give SpanishLatin. The last rows are refused as a whole even
    // where they begin with en: a digit in the language, an empty part or a stray sign spoils the
    // name.
    const LocaleCase cases[] = {
        {"en_US.UTF-8", "English"},
        {"en_GB", "English"},
        {"vi_VN", "Vietnamese"},
        {"ar_EG.UTF-8", "ara"},
        {"ar", "ara"},
        {"zh_CN.UTF-8", "Chinese (Simplified)"},
        {"zh_SG", "Chinese (Simplified)"},
        {"zh", "Chinese (Simplified)"},
        {"zh-Hans", "Chinese (Simplified)"},
        {"zh_TW", "Chinese (Traditional)"},
        {"zh_HK.UTF-8", "Chinese (Traditional)"},
        {"zh_MO", "Chinese (Traditional)"},
        {"zh-Hant", "Chinese (Traditional)"},
        {"zh-Hant-SG", "Chinese (Traditional)"},
        {"zh-Hans-TW", "Chinese (Simplified)"},  // an explicit script wins over the region
        {"de_DE@euro", "German"},
        {"de_CH", "German"},
        {"hi_IN", "Hindi"},
        {"ja_JP.eucJP", "Japanese"},
        {"ko_KR", "Korean"},
        {"ms_MY", "Malay"},
        {"fr_CA", "French"},
        {"pt_BR.UTF-8", "Portuguese"},
        {"pt_PT", "Portuguese"},
        {"ru_RU", "Russian"},
        {"es_ES", "Spanish"},
        {"es", "Spanish"},
        {"es_MX", "SpanishLatin"},
        {"es-419", "SpanishLatin"},
        {"es_US.UTF-8", "SpanishLatin"},
        {"th_TH", "Thai"},
        {"DE_de", "German"},  // letter case does not matter
        {"ca_ES@valencia", std::nullopt},
        {"it_IT.UTF-8", std::nullopt},
        {"nl", std::nullopt},
        {"C", std::nullopt},
        {"C.UTF-8", std::nullopt},
        {"POSIX", std::nullopt},
        {"", std::nullopt},
        {"_US", std::nullopt},
        {"e1_US", std::nullopt},
        {"en__US", std::nullopt},
        {"en_U$", std::nullopt},
    };
    for (const LocaleCase& c : cases) EXPECT_EQ(LanguageFromLocale(c.locale), c.language) << c.locale;
}

TEST(SystemLanguage, EveryAnswerIsAnOfferedLanguage) {
    const engine::Localization localization;
    // One locale for each language expected in the table above, so a name misspelt in the mapping
    // shows up here.
    for (const char* locale : {"en", "vi", "ar", "zh", "zh_TW", "de", "hi", "ja", "ko", "ms", "fr", "pt",
                               "ru", "es", "es_AR", "th"}) {
        const std::optional<std::string> language = LanguageFromLocale(locale);
        // Stops the test on an empty answer, because reading the optional on the next line would
        // then be undefined.
        ASSERT_TRUE(language) << locale;
        EXPECT_TRUE(localization.HasLanguage(*language)) << locale << " → " << *language;
    }
}

}  // namespace
