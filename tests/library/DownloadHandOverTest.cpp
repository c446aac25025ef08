// The hand-over between the store's answers and the per-frame check, without a store or a scene.
#include "library/download/DownloadHandOver.h"

#include <gtest/gtest.h>

namespace {

TEST(DownloadHandOverTest, ARequestCountsAsInProgressUntilItsOutcomeIsReported) {
    DownloadHandOver handOver;
    EXPECT_FALSE(handOver.IsDownloading());
    const uint64_t request = handOver.BeginRequest();
    EXPECT_TRUE(handOver.IsDownloading());  // before the store has answered anything
    EXPECT_EQ(handOver.CheckFrame(true), DownloadReport::None);
    handOver.MarkInProgress(request);
    handOver.MarkFailed(request, "HTTP status 404");
    EXPECT_TRUE(handOver.IsDownloading());
    EXPECT_EQ(handOver.CheckFrame(true), DownloadReport::Failure);
    EXPECT_FALSE(handOver.IsDownloading());
    EXPECT_EQ(handOver.GetLastError(), "HTTP status 404");
}

TEST(DownloadHandOverTest, SuccessInAnUnreachableFrameIsReportedOnceAsSuccess) {
    DownloadHandOver handOver;
    const uint64_t request = handOver.BeginRequest();
    handOver.MarkSucceeded(request);
    EXPECT_EQ(handOver.CheckFrame(false), DownloadReport::Success);
    EXPECT_EQ(handOver.CheckFrame(false), DownloadReport::None);
}

TEST(DownloadHandOverTest, UnreachableIsOneFailureAndLateAnswersOfThatRequestAreIgnored) {
    DownloadHandOver handOver;
    const uint64_t request = handOver.BeginRequest();
    handOver.ReportProgress(request, 10, 100);
    EXPECT_EQ(handOver.CheckFrame(false), DownloadReport::Failure);
    EXPECT_EQ(handOver.GetLastError(), "the song store cannot be reached");
    // The abandoned transfer answers afterwards; none of it may reach a later frame.
    handOver.MarkFailed(request, "cancelled");
    handOver.MarkSucceeded(request);
    handOver.ReportProgress(request, 20, 100);
    EXPECT_FALSE(handOver.IsDownloading());
    EXPECT_EQ(handOver.CheckFrame(true), DownloadReport::None);
}

TEST(DownloadHandOverTest, AReplacedRequestsAnswersNeverCountForTheNewOne) {
    DownloadHandOver handOver;
    const uint64_t first = handOver.BeginRequest();
    const uint64_t second = handOver.BeginRequest();
    handOver.MarkFailed(first, "old failure");
    handOver.ReportProgress(first, 5, 10);
    EXPECT_EQ(handOver.CheckFrame(true), DownloadReport::None);
    EXPECT_FALSE(handOver.TakeProgress().has_value());
    handOver.ReportProgress(second, 7, 10);
    handOver.MarkSucceeded(second);
    const auto progress = handOver.TakeProgress();
    ASSERT_TRUE(progress.has_value());
    EXPECT_EQ(progress->bytesTransferred, 7);
    EXPECT_EQ(handOver.CheckFrame(true), DownloadReport::Success);
}

TEST(DownloadHandOverTest, ReachabilityIsCheckedOnceAtATimeAtMostOncePerInterval) {
    DownloadHandOver handOver;
    EXPECT_EQ(handOver.BeginReachabilityCheck(0.0, 1.0), 0u);  // nothing is downloading
    const uint64_t request = handOver.BeginRequest();
    EXPECT_EQ(handOver.BeginReachabilityCheck(0.0, 1.0), request);
    EXPECT_EQ(handOver.BeginReachabilityCheck(5.0, 1.0), 0u);  // the first check has not answered
    handOver.SetReachability(request, true);
    EXPECT_EQ(handOver.GetReachability(), std::optional<bool>(true));
    EXPECT_EQ(handOver.BeginReachabilityCheck(0.5, 1.0), 0u);
    EXPECT_EQ(handOver.BeginReachabilityCheck(1.0, 1.0), request);
    // A new request starts with no answer: the last download's network state is not taken for it.
    handOver.SetReachability(request, false);
    handOver.BeginRequest();
    EXPECT_FALSE(handOver.GetReachability().has_value());
}

}  // namespace
