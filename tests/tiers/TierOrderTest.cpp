/*
 * Runs the include checker on the real source tree and on small trees written to a temporary
 * folder. The fixture gives each test its own folder, which Write fills and TearDown removes, and
 * the tests compare the checker's whole output as one string. That makes the order and exact
 * wording of the reports part of what is tested.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "tiers/TierIncludes.h"

namespace {

namespace fs = std::filesystem;

// Ends each problem with a newline, so an empty list gives an empty string and a failure prints
// one problem per line.
std::string Lines(const std::vector<std::string>& problems) {
    std::string text;
    for (const auto& problem : problems)
        text += problem + "\n";
    return text;
}

TEST(TierOrder, EveryIncludeOfTheSourceTreeRunsDown) {
    fs::path src = fs::path(TARVELLE_SOURCE_DIR) / "src";
    // The checker finds no problems in a folder that does not exist, so a wrong path would
    // otherwise pass without a file having been read.
    ASSERT_TRUE(fs::is_directory(src / "model") && fs::is_directory(src / "screens")) << src;
    auto problems = tiers::FindTierProblems(src);
    EXPECT_TRUE(problems.empty()) << problems.size() << " include(s) break the tier order:\n" << Lines(problems);
}

class TierFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run at the same time in separate folders.
        // SetUp clears leftovers from an earlier run but creates nothing; the first Write does
        // that.
        root_ = fs::temp_directory_path() / ("tarvelle-tiers-" + std::to_string(::getpid()) +
                                             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((root_ / path).parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the checker reads it.
        std::ofstream(root_ / path) << text;
    }

    fs::path root_;
};

TEST_F(TierFixture, DownwardIncludesPass) {
    Write("engine/Log.h", "#pragma once\n");
    Write("platform/Video.cpp", "#include \"engine/Log.h\"\n");
    Write("model/play/Points.h", "#pragma once\n#include \"engine/Log.h\"\n#include <vector>\n");
    // kiss_fft.h is found in no tier, so it counts as foreign and is not judged.
    Write("game/core/Session.h", "#pragma once\n#include \"play/Points.h\"\n#include \"kiss_fft.h\"\n");
    // Reaches one header in two ways: through the game root, and beside the including file.
    Write("game/core/Session.cpp", "#include \"core/Session.h\"\n#include \"Session.h\"\n");
    Write("screens/home/Home.cpp", "#include \"core/Session.h\"\n#include \"play/Points.h\"\n");
    Write("app/main.cpp", "#include \"home/Home.cpp\"\n#include \"platform/Video.cpp\"\n");
    EXPECT_EQ(Lines(tiers::FindTierProblems(root_)), "");
}

TEST_F(TierFixture, NamesFileAndLineOfEveryBreak) {
    Write("model/play/Points.h", "#pragma once\n");
    Write("model/chart/Song.cpp", "// a chart\n#include \"play/Points.h\"\n  #  include \"core/Session.h\"\n");
    Write("game/core/Session.h", "#pragma once\n#include \"home/Home.h\"\n#include \"model/play/Points.h\"\n");
    Write("screens/home/Home.h", "#pragma once\n#include \"app/Scenes.h\"\n#include \"platform/Video.h\"\n");
    // Has the same path below its tier as the model header, which makes the doubled-header report.
    Write("screens/play/Points.h", "#pragma once\n");
    Write("engine/Engine.cpp", "#include \"platform/Video.h\"\n#include \"../model/play/Points.h\"\n");
    Write("app/Scenes.h", "#pragma once\n");
    Write("platform/Video.h", "#pragma once\n");
    auto root = root_.filename().string();
    EXPECT_EQ(Lines(tiers::FindTierProblems(root_)),
              root + "/screens/play/Points.h: \"play/Points.h\" is also a header of model\n" +
              root + "/engine/Engine.cpp:1: engine includes \"platform/Video.h\" from platform, which it may not use\n" +
              root + "/engine/Engine.cpp:2: engine includes \"../model/play/Points.h\" from model, which it may not use\n" +
              root + "/game/core/Session.h:2: game includes \"home/Home.h\" from screens, a tier above it\n" +
              root + "/game/core/Session.h:3: \"model/play/Points.h\" names the tier folder; include it as \"play/Points.h\"\n" +
              root + "/model/chart/Song.cpp:3: model includes \"core/Session.h\" from game, a tier above it\n" +
              root + "/screens/home/Home.h:2: screens includes \"app/Scenes.h\" from app, a tier above it\n" +
              root + "/screens/home/Home.h:3: screens includes \"platform/Video.h\" from platform, which it may not use\n");
}

}  // namespace
