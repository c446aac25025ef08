// The address opener: an argument vector straight to the program, no shell in between.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/device/UrlOpener.h"
#include "platform/os/XdgUrlOpener.h"
#include "testkit/TempFolder.h"

namespace {

// Waits up to ten seconds for the opener's output. If the file never appears the read gives an
// empty string, so the caller's comparison fails instead of the test hanging.
std::string ReadWhenThere(const std::filesystem::path& file) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(file) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // let the script finish writing
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(XdgUrlOpener, PassesTheAddressAsOneArgumentWithoutAShell) {
    testkit::TempFolder folder;
    const std::filesystem::path script = folder / "opener";
    {
        // The inner scope closes the stream before the script is run; a program file still open
        // for writing can be refused by the system.
        std::ofstream out(script);
        // The script prints each argument followed by a bar, so an address split in two would show
        // an extra bar. It writes args.tmp first and then renames it, so args appears only with
        // its text complete.
        out << "#!/bin/sh\nprintf '%s|' \"$@\" > \"" << (folder / "args.tmp").string() << "\"\nmv \""
            << (folder / "args.tmp").string() << "\" \"" << (folder / "args").string() << "\"\n";
    }
    // A file made by ofstream has no execute permission.
    chmod(script.c_str(), 0700);
    platform::XdgUrlOpener opener(script.string());
    // Shell syntax in the address stays text: nothing runs it.
    const std::string address =
        "https://store.test/app?id=1&x=$(touch%20" + (folder / "ran").string() + ");`id`";
    std::string error;
    ASSERT_TRUE(opener.OpenAddress(address, error)) << error;
    EXPECT_EQ(ReadWhenThere(folder / "args"), address + "|");
    EXPECT_FALSE(std::filesystem::exists(folder / "ran"));
}

TEST(XdgUrlOpener, RefusesWhatIsNotAWebAddressAndSaysWhenTheOpenerIsMissing) {
    // Covers other schemes, option-like words, a missing host, and a space or newline inside the
    // address.
    for (const char* bad : {"", "file:///etc/passwd", "--help", "https://", "https:///x",
                            "javascript:alert(1)", "https://a b.test", "https://a.test/\n", "xdg-open"})
        EXPECT_FALSE(engine::UrlOpener::IsWebAddress(bad)) << bad;
    // The scheme matches in either case, and a port and query are allowed.
    for (const char* good : {"https://store.test/app", "HTTP://store.test", "http://127.0.0.1:8000/x?y=1"})
        EXPECT_TRUE(engine::UrlOpener::IsWebAddress(good)) << good;

    testkit::TempFolder folder;
    platform::XdgUrlOpener missing((folder / "no-such-opener").string());
    std::string error;
    // The failed start has to be reported by this call itself, with a message for the caller.
    EXPECT_FALSE(missing.OpenAddress("https://store.test", error));
    EXPECT_NE(error.find("not found"), std::string::npos) << error;
    EXPECT_FALSE(missing.OpenAddress("file:///etc/passwd", error));
}

}  // namespace
