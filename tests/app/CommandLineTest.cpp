/*
 * Calls the program's command line entry in-process and checks its exit codes and the version line
 * it prints on standard output.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

int RunTarvelle(std::vector<std::string> args) {
    args.insert(args.begin(), "tarvelle");
    std::vector<char*> argv;
    // These pointers stay valid because args does not change after the insert above.
    for (std::string& arg : args) argv.push_back(arg.data());
    return app::RunCommandLine(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLine, VersionExitsCleanly) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunTarvelle({"--version"}), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), std::string("tarvelle ") + TARVELLE_VERSION + "\n");
}

TEST(CommandLine, RejectsUnknownArgumentsWithNonZeroExit) {
    EXPECT_NE(RunTarvelle({"--no-such-flag"}), 0);
    EXPECT_NE(RunTarvelle({"no-such-command"}), 0);
}

}  // namespace
