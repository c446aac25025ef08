// The play screen's caption table: every caption in every language of the text table.
#include "play/hud/PlayCaptions.h"

#include "engine/localization/Localization.h"
#include "text/StringDictionary.h"

#include <gtest/gtest.h>

namespace {

// Crosses every caption with every default language, then spot-checks a few texts, since a
// non-empty text alone would not show that it is in the right language.
TEST(PlayCaptionsTest, EveryCaptionHasAnEntryInEveryLanguage) {
    const std::vector<std::string>& languages = engine::Localization::DefaultLanguages();
    // Checked first because an unknown language reads English: a language without a column would
    // still give text and pass the loop below.
    ASSERT_EQ(languages.size(), size_t(StringDictionary::kColumnCount));
    for (PlayCaption caption : kAllPlayCaptions) {
        const std::string english = GetPlayCaption(caption, "English");
        EXPECT_FALSE(english.empty()) << "caption " << int(caption);
        for (const std::string& language : languages)
            EXPECT_FALSE(GetPlayCaption(caption, language).empty())
                << "caption " << int(caption) << " in " << language;
    }
    // The columns are the languages' own, not English repeated.
    EXPECT_EQ(GetPlayCaption(PlayCaption::SongComplete, "Japanese"), "曲クリア");
    EXPECT_EQ(GetPlayCaption(PlayCaption::SongComplete, "Thai"), "จบเพลงแล้ว");
    // This language goes by the name ara here, unlike the others, which use English names.
    EXPECT_EQ(GetPlayCaption(PlayCaption::SongComplete, "ara"), "اكتملت الأغنية");
    EXPECT_EQ(GetPlayCaption(PlayCaption::Resume, "Chinese (Traditional)"), "繼續");
    EXPECT_EQ(GetPlayCaption(PlayCaption::Resume, "Klingon"), "Resume")
        << "an unknown language reads English";
}

}  // namespace
