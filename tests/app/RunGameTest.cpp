#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>

#include "testkit/ChildProcess.h"
#include "testkit/TempFolder.h"

namespace {

const std::string kTarvelle = TARVELLE_TEST_BINARY_DIR "/tarvelle";

TEST(RunGame, RunsHeadlessHoldsTheDataFolderAndStopsCleanlyOnTerm) {
    testkit::TempFolder data;
    testkit::ChildProcess game(kTarvelle, {"--data-dir", data.Path().string()});
    game.Pump(std::chrono::seconds(20), /*enough=*/1);  // the game is up once it has spoken
    EXPECT_NE(game.Out().find("running headless"), std::string::npos) << game.Err();

    testkit::ChildProcess second(kTarvelle, {"--data-dir", data.Path().string()});
    EXPECT_NE(second.ExitCode(), 0);
    EXPECT_EQ(second.Err().rfind("tarvelle: ", 0), 0u) << second.Err();

    game.Kill(SIGTERM);
    EXPECT_EQ(game.ExitCode(), 0) << game.Err();
    std::ifstream log(data / "logs" / "tarvelle.log");
    std::string contents((std::istreambuf_iterator<char>(log)), {});
    EXPECT_NE(contents.find("Stopped after"), std::string::npos);
}

}  // namespace
