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
    // Libraries may print their own notices first (audio and video back ends without a desktop);
    // the refusal is our one line.
    const std::string& err = second.Err();
    EXPECT_TRUE(err.starts_with("tarvelle: ") || err.find("\ntarvelle: ") != std::string::npos) << err;
    EXPECT_NE(err.find("in use"), std::string::npos) << err;

    game.Kill(SIGTERM);
    EXPECT_EQ(game.ExitCode(), 0) << game.Err();
    std::ifstream log(data / "logs" / "tarvelle.log");
    std::string contents((std::istreambuf_iterator<char>(log)), {});
    EXPECT_NE(contents.find("Stopped after"), std::string::npos);
}

}  // namespace
