/*
 * Checks how the current language is chosen, announced and remembered. A successful change to
 * another language raises the version, calls the listeners and saves the name through an attached
 * store. A refused or repeated name does none of this. Attaching a store applies its remembered
 * name at once, provided that name is offered.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/localization/Localization.h"

namespace {

using engine::Localization;

TEST(Localization, OffersSeventeenLanguagesAndStartsInEnglish) {
    Localization localization;
    ASSERT_EQ(localization.GetLanguages().size(), 17u);
    EXPECT_EQ(localization.GetLanguages().front(), "English");
    EXPECT_EQ(localization.GetLanguages().back(), "Thai");
    EXPECT_EQ(localization.GetCurrentLanguage(), "English");
    EXPECT_EQ(localization.GetVersion(), 0u);
}

TEST(Localization, UnknownOrMiscasedNameIsLoggedAndChangesNothing) {
    Localization localization;
    // Starting from German rather than the default shows that a refused name keeps the current
    // language instead of falling back to English. This change also accounts for the version of 1
    // expected below; the listener is added after it and so hears nothing.
    ASSERT_TRUE(localization.SetCurrentLanguage("German"));
    int calls = 0;
    localization.AddListener([&](const std::string&) { ++calls; });
    // Names must match exactly: other letter case, a trailing space or a shortened name is refused
    // like an unknown one.
    for (const char* name : {"Italian", "german", "GERMAN", "", "Chinese", "Thai "}) {
        engine::Log::ResetCounts();
        EXPECT_FALSE(localization.SetCurrentLanguage(name)) << name;
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Warning), 1) << name;
    }
    EXPECT_EQ(localization.GetCurrentLanguage(), "German");
    EXPECT_EQ(localization.GetVersion(), 1u);
    EXPECT_EQ(calls, 0);
}

TEST(Localization, ChangeBumpsVersionAndNotifiesOnlyOnRealChange) {
    Localization localization;
    std::vector<std::string> heard;
    localization.AddListener([&](const std::string& name) { heard.push_back(name); });
    localization.SetCurrentLanguage("Japanese");
    localization.SetCurrentLanguage("Japanese");  // already current
    localization.SetCurrentLanguage("ara");
    // Three calls but two changes: the version goes 0, 1, 1, 2.
    EXPECT_EQ(localization.GetVersion(), 2u);
    EXPECT_EQ(heard, (std::vector<std::string>{"Japanese", "ara"}));
}

TEST(Localization, ListenersMayRemoveThemselvesAndOthersWhileNotified) {
    Localization localization;
    std::vector<std::string> calls;
    // Declared ahead of the first listener, which captures it by reference and reads it when
    // notified, by which time it holds the real id.
    Localization::ListenerId second = 0;
    Localization::ListenerId first = localization.AddListener([&](const std::string&) {
        calls.push_back("first");
        // The handler goes on using its captures after removing itself, so removal must not
        // destroy the running function before it returns.
        localization.RemoveListener(first);
        localization.RemoveListener(second);
        localization.AddListener([&](const std::string&) { calls.push_back("added"); });
    });
    second = localization.AddListener([&](const std::string&) { calls.push_back("second"); });

    localization.SetCurrentLanguage("Korean");
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));  // the removed one is skipped, the added one waits
    localization.SetCurrentLanguage("Malay");
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(Localization, RemembersTheLanguageThroughItsStore) {
    std::optional<std::string> stored;
    int saves = 0;
    const auto makeStore = [&] {
        // The first function loads the name and the second saves it. Both capture the test's
        // variables by reference, so every store made here shares one remembered value, as
        // successive runs of a program would.
        return Localization::Store{[&] { return stored; },
                                   [&](const std::string& name) {
                                       stored = name;
                                       ++saves;
                                   }};
    };

    Localization firstRun;
    // Nothing is stored yet, so the load gives an empty optional and the default stays.
    firstRun.AttachStore(makeStore());
    EXPECT_EQ(firstRun.GetCurrentLanguage(), "English");
    firstRun.SetCurrentLanguage("French");
    EXPECT_EQ(stored, "French");

    Localization nextRun;
    nextRun.AttachStore(makeStore());
    EXPECT_EQ(nextRun.GetCurrentLanguage(), "French");
    EXPECT_EQ(saves, 1);  // applying the remembered language does not write it back

    stored = "Klingon";  // a name this build does not offer stays unused
    Localization strangeRun;
    strangeRun.AttachStore(makeStore());
    EXPECT_EQ(strangeRun.GetCurrentLanguage(), "English");
}

}  // namespace
