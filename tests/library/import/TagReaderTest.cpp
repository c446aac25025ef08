// Naming a picked file: the ID3 version 1 tag's title and artist as taggers write them, and the
// names used without a tag.
#include <gtest/gtest.h>

#include "library/import/ImportFixture.h"
#include "library/import/TagReader.h"
#include "library/import/TagText.h"

namespace {

using TagReaderTest = testkit::ImportFixture;

TEST(TagTextTest, FieldsDecodeAsUtf8WhenValidElseAsLatin1WithThePaddingKept) {
    struct Case {
        std::string field, decoded, shown;
    };
    const std::vector<Case> cases = {
        {"Plain", "Plain", "Plain"},
        {"Caf\xC3\xA9", "Caf\xC3\xA9", "Caf\xC3\xA9"},                                // UTF-8 as written
        {"Caf\xE9", "Caf\xC3\xA9", "Caf\xC3\xA9"},                                    // ISO-8859-1 é
        {"\xC3\xA9t\xE9", "\xC3\x83\xC2\xA9t\xC3\xA9", "\xC3\x83\xC2\xA9t\xC3\xA9"},  // mixed: Latin-1 whole
        {"\xC0\xAF", "\xC3\x80\xC2\xAF", "\xC3\x80\xC2\xAF"},                         // overlong: not UTF-8
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},     // surrogate
        {std::string("Abcd\0\0\0", 7), std::string("Abcd\0\0\0", 7), "Abcd"},         // zero padding kept
        {"Abcd   ", "Abcd   ", "Abcd   "},                                            // space padding kept
        {std::string("Ab\0junk", 7), std::string("Ab\0junk", 7), "Ab"},  // shown to the zero byte
        {std::string("\xE9\0\xFF", 3), std::string("\xC3\xA9\0\xC3\xBF", 5), "\xC3\xA9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        const std::string decoded = DecodeTagText(c.field);
        EXPECT_EQ(decoded, c.decoded);
        EXPECT_TRUE(IsValidUtf8(decoded));
        EXPECT_EQ(GetDisplayText(decoded), c.shown);
    }
}

TEST_F(TagReaderTest, TaggedFilesGiveTitleAndArtistOthersTheirNameOrPath) {
    const auto tagged = WriteTagged("a.mp3", "Song", "Band");
    EXPECT_EQ(ReadTitleNArtist(tagged.string()),
              (std::vector<std::string>{std::string("Song") + std::string(26, '\0'),
                                        std::string("Band") + std::string(26, '\0')}));

    const auto untagged = Write("No Tag.mp3", std::string(500, 'x'));
    EXPECT_EQ(ReadTitleNArtist(untagged.string()), (std::vector<std::string>{"No Tag.mp3", "No Tag.mp3"}));

    // A tag at the start of a file is not a version 1 tag.
    const auto early = Write("early.wav", "TAG" + std::string(300, 'y'));
    EXPECT_EQ(ReadTitleNArtist(early.string()), (std::vector<std::string>{"early.wav", "early.wav"}));

    const auto tiny = Write("tiny.mp3", "TAG");  // too short for a tag: the full path
    EXPECT_EQ(ReadTitleNArtist(tiny.string()), (std::vector<std::string>{tiny.string(), tiny.string()}));
    EXPECT_EQ(ReadTitleNArtist(folder_.Path().string()),
              (std::vector<std::string>{folder_.Path().string(), folder_.Path().string()}));

    EXPECT_TRUE(ReadTitleNArtist((folder_ / "missing.mp3").string()).empty());
}

}  // namespace
