/*
 * Serves a bucket's files by turning each request into a job for the worker, which drives the
 * libcurl handles. A request that needs no transfer, or cannot start one, is posted to the same
 * worker as a plain function, so its answer takes the same route as a job's. GetFileAsync hands
 * its work to DownloadJob, and CheckReachabilityAsync uses the small ProbeJob defined here.
 * CheckLocalFile and RemovePartialFiles work directly on the caller's thread. The URL helpers
 * decide which schemes are served and where a local bucket lies.
 */
#include "platform/net/CurlCloudStorage.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "platform/net/CurlEasy.h"
#include "platform/net/DownloadJob.h"
#include "platform/net/PartialFile.h"
#include "platform/net/Sha256.h"

namespace platform {
namespace {

// A HEAD request answered by the server in any way means the server can be reached.
class ProbeJob final : public TransferJob {
public:
    ProbeJob(CURL* easy, std::function<void(bool)> answer) : easy_(easy), answer_(std::move(answer)) {}
    // The job owns the handle from construction on and frees it here.
    ~ProbeJob() override { curl_easy_cleanup(easy_); }

    CURL* GetHandle() override { return easy_; }
    bool IsCancelRequested() const override { return false; }
    void Finish(CURLcode result) override {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        // A status above 0 means a server replied, so a 404, or a transfer that broke off after
        // its headers, still counts as reachable.
        answer_(result == CURLE_OK || status > 0);
    }
    // An abandoned probe still answers, so the caller is not left waiting.
    void Abandon() override { answer_(false); }

    char errorBuffer[CURL_ERROR_SIZE] = {};

private:
    CURL* easy_;
    std::function<void(bool)> answer_;
};

bool IsServedScheme(const std::string& scheme) {
    return scheme == "http" || scheme == "https" || scheme == "file";
}

}  // namespace

std::string GetUrlScheme(const std::string& url) {
    CURLU* parsed = curl_url();
    if (parsed == nullptr)
        return {};
    std::string scheme;
    char* part = nullptr;
    // With no flags set, libcurl does not guess a scheme, so "songs/a.ogg" fails to parse and the
    // result stays empty.
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_SCHEME, &part, 0) == CURLUE_OK) {
        scheme = part;
        // libcurl allocated the text, so it must be released with curl_free once copied.
        curl_free(part);
    }
    curl_url_cleanup(parsed);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return scheme;
}

std::filesystem::path GetFileUrlPath(const std::string& url) {
    if (GetUrlScheme(url) != "file")
        return {};
    CURLU* parsed = curl_url();
    if (parsed == nullptr)
        return {};
    std::filesystem::path path;
    char* part = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_PATH, &part, CURLU_URLDECODE) == CURLUE_OK) {
        path = part;
        curl_free(part);
    }
    curl_url_cleanup(parsed);
    return path;
}

CurlCloudStorage::CurlCloudStorage(CurlStorageOptions options) : options_(std::move(options)) {}

CurlCloudStorage::~CurlCloudStorage() = default;

void CurlCloudStorage::CheckAndFixDependenciesAsync(std::function<void(engine::DependencyStatus)> answer) {
    engine::DependencyStatus status = engine::DependencyStatus::Available;
    // A worker that is not running is reported ahead of a bad bucket address, since nothing can be
    // transferred without it.
    if (!worker_.IsStarted()) {
        status = engine::DependencyStatus::UnavailableOther;
    } else if (!IsServedScheme(GetUrlScheme(options_.bucket))) {
        status = engine::DependencyStatus::UnavailableInvalid;
    }
    worker_.Post([answer = std::move(answer), status] { answer(status); });
}

engine::StorageReference CurlCloudStorage::GetRootReference() const {
    return engine::StorageReference::FromRoot(options_.bucket);
}

std::shared_ptr<engine::StorageTask> CurlCloudStorage::GetFileAsync(const engine::StorageReference& object,
                                                                    const std::filesystem::path& localFile,
                                                                    ProgressCallback progress,
                                                                    CompletedCallback completed,
                                                                    const engine::ExpectedObject& expected) {
    auto task = std::make_shared<engine::StorageTask>([this] { worker_.Wake(); });
    std::string error = object.GetError();
    if (object.IsValid()) {
        // Make takes the callbacks by reference and moves from them only once it can no longer
        // fail, so completed is still whole for the fault answer below.
        if (auto job =
                DownloadJob::Make(object.GetUrl(), localFile, options_, expected, task, progress, completed,
                                  error)) {
            worker_.Add(std::move(job));
            return task;
        }
    } else if (error.empty()) {
        error = "the object has no address";
    }
    // Even a transfer that cannot start answers on the store's thread, like every other.
    worker_.Post([task, completed = std::move(completed), error] {
        // The callback runs only if this call is the one that completed the task.
        if (task->Complete(engine::TransferState::Faulted, error) && completed)
            completed(*task);
    });
    return task;
}

std::string CurlCloudStorage::CheckLocalFile(const std::filesystem::path& localFile,
                                             const engine::ExpectedObject& expected) const {
    // The error_code overloads report a file that vanishes or cannot be read as a value, where the
    // others would throw.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(localFile, ec))
        return "there is no file " + localFile.string();
    const auto size = static_cast<int64_t>(std::filesystem::file_size(localFile, ec));
    if (ec)
        return "cannot read the size of " + localFile.string() + ": " + ec.message();
    // A negative expected size means unknown and skips this test. It comes before the hash because
    // it spares reading the whole file when the length already differs.
    if (expected.size >= 0 && size != expected.size)
        return "it has " + std::to_string(size) + " bytes where " + std::to_string(expected.size) +
               " were expected";
    // With no digest to compare, a matching size is enough.
    if (expected.sha256.empty())
        return {};
    const std::optional<std::string> digest = HashFile(localFile);
    if (!digest)
        return "cannot read " + localFile.string();
    if (*digest != expected.sha256)
        return "its SHA-256 " + *digest + " is not the expected " + expected.sha256;
    return {};
}

int CurlCloudStorage::RemovePartialFiles(const std::filesystem::path& folder) {
    return RemoveStalePartialFiles(folder);
}

void CurlCloudStorage::CheckReachabilityAsync(const engine::StorageReference& object,
                                              std::function<void(bool reachable)> answer) {
    const std::string root = object.GetRoot();
    const std::string scheme = GetUrlScheme(root);
    if (scheme == "file") {
        // A local bucket is there when its folder is.
        worker_.Post([answer = std::move(answer), folder = GetFileUrlPath(root)] {
            std::error_code ec;
            answer(!folder.empty() && std::filesystem::is_directory(folder, ec));
        });
        return;
    }
    if (!IsServedScheme(scheme)) {
        worker_.Post([answer = std::move(answer)] { answer(false); });
        return;
    }
    // MakeEasyHandle wants an error buffer before the job that will hold the real one exists.
    char unusedBuffer[CURL_ERROR_SIZE];
    // A reference that names no valid object falls back to probing the bucket's root.
    CURL* easy = MakeEasyHandle(object.IsValid() ? object.GetUrl() : root, options_, unusedBuffer);
    if (easy == nullptr) {
        worker_.Post([answer = std::move(answer)] { answer(false); });
        return;
    }
    auto job = std::make_unique<ProbeJob>(easy, std::move(answer));
    // Replaces the local buffer, which ends with this function while the transfer runs on in the
    // worker.
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, job->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    // A redirect is itself an answer from the server, so there is no need to follow it.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // Both limits are the same, so connecting may use up the whole time allowed but the probe
    // cannot outlast it.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options_.probeTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, options_.probeTimeoutMs);
    // Added last: once the worker has the job, the handle is its to use and must not be set up
    // further here.
    worker_.Add(std::move(job));
}

}  // namespace platform
