/*
 * Pins down the exact text that the GameExtend helpers make from seconds and money amounts, and
 * where the scroll helpers leave a list. The text tests walk tables of input and expected output;
 * where a helper has two overloads, the same row goes through both, which holds them to one
 * result. Two tests touch state shared by the whole process: the warning test resets the log
 * counts for each row, and the locale test puts the global locales back before it compares. The
 * scroll test builds a new engine for each case and reads the content's position after running
 * frames.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <locale>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "text/GameExtend.h"

namespace {

// Hours have at least two digits and no upper limit, so 360000 s shows as 100:00:00. INT32_MAX is
// 596523 whole hours (2147482800 s) plus 847 s, which is 14 min 7 s. A negative count shows as
// zero.
TEST(GameExtend, ToDateTime) {
    const std::pair<int32_t, const char*> cases[] = {
        {0, "00:00:00"},     {5, "00:00:05"},     {59, "00:00:59"},        {60, "00:01:00"},
        {3599, "00:59:59"},  {3600, "01:00:00"},  {3725, "01:02:05"},      {35999, "09:59:59"},
        {36000, "10:00:00"}, {86399, "23:59:59"}, {360000, "100:00:00"},   {INT32_MAX, "596523:14:07"},
        {-1, "00:00:00"},    {-3725, "00:00:00"}, {INT32_MIN, "00:00:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(GameExtend::ToDateTime(seconds), text) << seconds;
}

// Minutes wrap at 60: 3725 s is 62 min 5 s and shows as 02 : 05, and exactly one hour looks the
// same as zero.
TEST(GameExtend, ToMiniDateTimeDropsWholeHoursInBothWidths) {
    const std::pair<int64_t, const char*> cases[] = {
        {0, "00 : 00"},         {9, "00 : 09"},    {59, "00 : 59"},        {60, "01 : 00"},
        {125, "02 : 05"},       {599, "09 : 59"},  {600, "10 : 00"},       {3599, "59 : 59"},
        {3600, "00 : 00"},      {3725, "02 : 05"}, {INT32_MAX, "14 : 07"}, {-1, "00 : 00"},
        {INT32_MIN, "00 : 00"},
    };
    for (const auto& [seconds, text] : cases) {
        // The cast picks the 32-bit overload and the bare value the 64-bit one. The rows stay
        // within int32_t, so the cast loses nothing.
        EXPECT_EQ(GameExtend::ToMiniDateTime(static_cast<int32_t>(seconds)), text) << seconds;
        EXPECT_EQ(GameExtend::ToMiniDateTime(seconds), text) << seconds;
    }
    // Without its whole hours this leaves 2800 s, which is 46 min 40 s. Cut to 32 bits, the count
    // would be 1410065408 and show 50 : 08 instead.
    EXPECT_EQ(GameExtend::ToMiniDateTime(int64_t{10'000'000'000}), "46 : 40");  // beyond 32 bits
    EXPECT_EQ(GameExtend::ToMiniDateTime(INT64_MAX), "30 : 07");
    EXPECT_EQ(GameExtend::ToMiniDateTime(INT64_MIN), "00 : 00");
}

TEST(GameExtend, ToMoneyGroupsThousandsFromTenUp) {
    const std::pair<int32_t, const char*> cases[] = {
        {0, "0"},
        {9, "9"},
        {10, "10"},
        {999, "999"},
        {1000, "1,000"},
        {12345, "12,345"},
        {999999, "999,999"},
        {1000000, "1,000,000"},
        {INT32_MAX, "2,147,483,647"},
        {-5, "-5"},
        {-1234, "-1234"},
        {INT32_MIN, "-2147483648"},  // below 10: plain
    };
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(GameExtend::ToMoney(amount), text) << amount;
        EXPECT_EQ(GameExtend::ToMoney(std::to_string(amount)), text) << amount;
    }
}

// From ten up the text is normalised before grouping: leading zeros, a plus sign and surrounding
// blanks go. Below ten it comes back as written, which is why 007 keeps its zeros. The 24-digit
// row would not fit a 64-bit integer, so the digits cannot pass through one.
TEST(GameExtend, ToMoneyFromText) {
    const std::pair<const char*, const char*> cases[] = {
        {"007", "007"},  // below 10: the text itself
        {"-0", "-0"},
        {"-1234", "-1234"},
        {"0012345", "12,345"},
        {"+1000", "1,000"},
        {" 2500 ", "2,500"},
        {"123456789012345678901234", "123,456,789,012,345,678,901,234"},  // no width limit
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(GameExtend::ToMoney(std::string_view(text)), shown) << text;
}

// A unit starts above its threshold, not at it: 1000 stays plain and 1000000 is still 1000.0 K.
// The decimal is cut, not rounded, so 1999 gives 1.9 K. An exact tenth still shows the one below,
// 1100 as 1.0 K but 1101 as 1.1 K, whereas a whole 2000000 shows 2.0 M. Negative amounts stay
// plain.
TEST(GameExtend, ToMiniMoneyTruncatesToOneDecimal) {
    const std::pair<int32_t, const char*> cases[] = {
        {0, "0"},
        {1000, "1000"},
        {1001, "1.0 K"},
        {1099, "1.0 K"},
        {1100, "1.0 K"},
        {1101, "1.1 K"},
        {1250, "1.2 K"},
        {1999, "1.9 K"},
        {999999, "999.9 K"},
        {1000000, "1000.0 K"},
        {1000001, "1.0 M"},
        {1100000, "1.0 M"},
        {1100001, "1.1 M"},
        {2000000, "2.0 M"},
        {2999999, "2.9 M"},
        {INT32_MAX, "2147.4 M"},
        {-5000, "-5000"},
        {INT32_MIN, "-2147483648"},
    };
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(GameExtend::ToMiniMoney(amount), text) << amount;
        EXPECT_EQ(GameExtend::ToMiniMoney(std::to_string(amount)), text) << amount;
    }
    EXPECT_EQ(GameExtend::ToMiniMoney(std::string_view("+1250")), "1.2 K");
}

// ToMiniMoney takes 32-bit amounts, so the last three rows, which start one past either end of
// that range, are refused by it alone.
TEST(GameExtend, TextThatIsNotAnAmountComesBackUnchangedWithAWarning) {
    const std::pair<const char*, bool> cases[] = {
        // text, also refused by ToMoney (which takes integers of any width)
        {"", true},
        {"abc", true},
        {"12a", true},
        {"1.5", true},
        {"1,000", true},
        {"-", true},
        {"+-5", true},
        {"0x10", true},
        {"2147483648", false},
        {"-2147483649", false},
        {"99999999999", false},
    };
    for (const auto& [text, refusedByToMoney] : cases) {
        // The counts add up across calls, so without this reset the exact numbers below would fail
        // from the second row on.
        engine::Log::ResetCounts();
        EXPECT_EQ(GameExtend::ToMiniMoney(std::string_view(text)), text);
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 1) << text;
        if (refusedByToMoney) {
            EXPECT_EQ(GameExtend::ToMoney(std::string_view(text)), text);
            // Two, because the warning from ToMiniMoney above is still counted.
            EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 2) << text;
        }
    }
}

// A locale that groups with "." and writes the decimal point as ",", as many device cultures do.
struct DottedGrouping : std::numpunct<char> {
    char do_thousands_sep() const override { return '.'; }
    char do_decimal_point() const override { return ','; }
    // The character with value 3, not the digit: groups of three, repeated to the left, so a
    // stream using this locale writes 1234567 as 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

// Covers grouping and the decimal point, the two things DottedGrouping changes. The order must
// match the invariant list in the test below.
std::vector<std::string> SampleOutputs() {
    return {GameExtend::ToMoney(1234567),  GameExtend::ToMoney(std::string_view("1234567")),
            GameExtend::ToMiniMoney(1250), GameExtend::ToMiniMoney(2000000),
            GameExtend::ToDateTime(3725),  GameExtend::ToMiniDateTime(int64_t{125})};
}

TEST(GameExtend, OutputDoesNotDependOnTheLocale) {
    const std::vector<std::string> invariant = {"1,234,567", "1,234,567", "1.2 K",
                                                "2.0 M",     "01:02:05",  "02 : 05"};
    // Stops here on a mismatch, before a global locale has been changed, so there is nothing to
    // put back.
    ASSERT_EQ(SampleOutputs(), invariant);

    // The new locale owns the facet and deletes it when its last copy goes.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new DottedGrouping));
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    // Any of these the machine has; the C++ locale above is always in force.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "C.UTF-8"})
        if (std::setlocale(LC_ALL, name))
            break;
    const std::vector<std::string> underLocale = SampleOutputs();
    // Both locales are restored before the comparison, so a failure is reported, and later tests
    // run, under the usual ones.
    std::setlocale(LC_ALL, previousC.c_str());
    std::locale::global(previous);

    EXPECT_EQ(underLocale, invariant);
}

// A 300-unit-high list view; the content hangs from its top. Each case scrolls a fresh view, before
// its first layout pass or after it, and reads how far the content was raised.
TEST(GameExtend, ScrollToTopAndBottomPutTheListAtItsEnds) {
    // The expected rise is the content height less the view height, and not below zero: 1000 - 300
    // = 700, while a 200-unit list fits and stays at 0.
    struct Case {
        const char* name;
        float contentHeight;
        void (*scroll)(engine::ui::ScrollRect&);
        bool beforeLayout;
        float raised;
    };
    const Case cases[] = {
        {"bottom", 1000, GameExtend::ScrollToBottom, false, 700},
        {"top from the bottom", 1000, GameExtend::ScrollToTop, false, 0},
        {"bottom before the first layout", 1000, GameExtend::ScrollToBottom, true, 700},
        {"a short list stays at the top", 200, GameExtend::ScrollToBottom, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ManualClock clock;
        engine::Engine engine{clock};
        engine::ui::UiSystem::Get().SetScreenSize({1280, 720});
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        engine::GameObject* viewport = engine::GameObject::Create("Viewport", &canvas->GetTransform());
        viewport->AddComponent<engine::ui::RectTransform>()->layout = {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 300}};
        auto* scroll = viewport->AddComponent<engine::ui::ScrollRect>();
        scroll->content = engine::GameObject::Create("Content", &viewport->GetTransform())
                              ->AddComponent<engine::ui::RectTransform>();
        scroll->content->layout = {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, c.contentHeight}};
        // A new list already rests at 0, so without this trip to the bottom the top case would
        // pass even if ScrollToTop did nothing.
        if (!c.beforeLayout) {
            engine.StepFrames(clock, 1);
            GameExtend::ScrollToBottom(*scroll);  // so that the top case comes from the other end
        }
        c.scroll(*scroll);
        // For the case before layout these are the engine's first frames: the earlier request has
        // to survive until the sizes are known.
        engine.StepFrames(clock, 2);
        EXPECT_FLOAT_EQ(scroll->content->layout.anchoredPosition.y, c.raised);
    }
}

}  // namespace
