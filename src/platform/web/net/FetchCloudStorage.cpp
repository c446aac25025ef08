/*
 * Downloads stored objects through the browser's fetch and checks files already on disk, by size
 * and by SHA-256. A request takes an id, is parked in a map under it and is handed to the page's
 * script, which later calls back through the exported C functions with the store pointer and that
 * id. The matching On method looks the id up and ignores one it does not know, so late or repeated
 * answers do no harm. The maps have no lock, so requests and answers must share one thread.
 * Checking a hash is different: it blocks its caller, so it needs another thread than the page's.
 */
#include "platform/web/net/FetchCloudStorage.h"

#include <emscripten.h>
#include <emscripten/threading.h>
#include <pthread.h>

#include <fstream>
#include <future>
#include <vector>

#include "engine/Log.h"
#include "platform/net/PartialFile.h"
#include "platform/web/BrowserStorage.h"

namespace platform::web {

// What GetFileAsync leaves for OnDone: the task shared with the caller, where the bytes go, whom
// to tell and what the object must match. An entry lives from the start of the fetch until OnDone
// takes it out or the store is destroyed.
struct FetchCloudStorage::Transfer {
    std::shared_ptr<engine::StorageTask> task;
    std::filesystem::path localFile;
    ProgressCallback progress;
    CompletedCallback completed;
    engine::ExpectedObject expected;
};

extern "C" {
// web/js/library_tarvelle.js; every one runs on the main thread.
void tarvelle_fetch_start(void* store, int id, const char* url, double maxBytes);
void tarvelle_fetch_abort(int id);
void tarvelle_fetch_probe(void* store, int id, const char* url);
void tarvelle_fetch_forget(void* store);  // a store that is gone hears nothing more

EMSCRIPTEN_KEEPALIVE void tarvelle_fetch_progress(void* store, int id, double received, double total) {
    static_cast<FetchCloudStorage*>(store)->OnProgress(id, received, total);
}
EMSCRIPTEN_KEEPALIVE void tarvelle_fetch_done(void* store, int id, const char* bytes, double length, int status,
                                              const char* sha256, const char* error) {
    static_cast<FetchCloudStorage*>(store)->OnDone(id, bytes, length, status, sha256, error);
}
EMSCRIPTEN_KEEPALIVE void tarvelle_fetch_probed(void* store, int id, int reachable) {
    static_cast<FetchCloudStorage*>(store)->OnProbe(id, reachable != 0);
}

// The page hashes (crypto.subtle); the asking thread waits for the answer.
void tarvelle_digest(const void* bytes, int length, void* request);
// A null hash becomes an empty string, which CheckLocalFile reports as a failure to hash. The
// request is the promise on the waiting thread's stack, so it must be answered exactly once.
EMSCRIPTEN_KEEPALIVE void tarvelle_digest_done(void* request, const char* hex) {
    static_cast<std::promise<std::string>*>(request)->set_value(hex ? hex : "");
}
}

namespace {

bool IsServed(const std::string& address) {
    const auto scheme = address.substr(0, address.find(':'));
    if (address.find("://") == std::string::npos) return !address.empty();  // relative to the page
    return scheme == "http" || scheme == "https";
}

// Runs `work` on the main thread's next turn of the event loop, so an answer never arrives inside
// the call that asked for it.
void Later(std::function<void()> work) {
    // The C callback carries a single pointer, so the work moves to the heap and is owned by that
    // pointer until the call.
    auto* owned = new std::function<void()>(std::move(work));
    emscripten_async_call(
        [](void* arg) {
            // Takes ownership back before the call, so the work is freed even if it throws.
            std::unique_ptr<std::function<void()>> call(static_cast<std::function<void()>*>(arg));
            (*call)();
        },
        owned, 0);
}

}  // namespace

FetchCloudStorage::FetchCloudStorage(std::string bucket) : bucket_(std::move(bucket)) {}

// The page is told to forget the store first, so that aborting the fetches cannot call back into
// an object being destroyed. Running tasks end as Canceled, but their completed callbacks are not
// called here, and waiting probes are dropped without an answer.
FetchCloudStorage::~FetchCloudStorage() {
    tarvelle_fetch_forget(this);
    for (auto& [id, transfer] : transfers_) {
        tarvelle_fetch_abort(id);
        transfer->task->Complete(engine::TransferState::Canceled);
    }
}

// Judges the form of the bucket's address and sends no request; CheckReachabilityAsync is what
// asks the server.
void FetchCloudStorage::CheckAndFixDependenciesAsync(std::function<void(engine::DependencyStatus)> answer) {
    const auto status = IsServed(bucket_) ? engine::DependencyStatus::Available
                                          : engine::DependencyStatus::UnavailableInvalid;
    // The closure holds copies and not the store, so it can still run after the store is gone.
    Later([answer = std::move(answer), status] { answer(status); });
}

// Returns an empty string when the file matches, otherwise the reason it does not. The cheap size
// checks come before reading and hashing; a negative expected size or an empty expected hash skips
// that check.
std::string FetchCloudStorage::CheckLocalFile(const std::filesystem::path& localFile,
                                              const engine::ExpectedObject& expected) const {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(localFile, ec))
        return "there is no file " + localFile.string();
    const auto size = static_cast<int64_t>(std::filesystem::file_size(localFile, ec));
    if (ec)
        return "cannot read the size of " + localFile.string() + ": " + ec.message();
    if (expected.size >= 0 && size != expected.size)
        return "it has " + std::to_string(size) + " bytes where " + std::to_string(expected.size) +
               " were expected";
    if (expected.sha256.empty())
        return {};
    if (emscripten_is_main_browser_thread())  // the answer comes through that thread's event loop
        return "cannot check " + localFile.string() + " on the page's own thread";
    // Bounds the buffer below and keeps the length within an int for the digest call: the cap is
    // 268,435,456 bytes, under the 2,147,483,647 an int holds.
    if (size > kMaxObjectBytes)
        return "it is larger than any song";
    std::vector<char> bytes(static_cast<size_t>(size));
    std::ifstream in(localFile, std::ios::binary);
    if (!in || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        return "cannot read " + localFile.string();
    std::promise<std::string> request;
    std::future<std::string> answer = request.get_future();
    tarvelle_digest(bytes.data(), static_cast<int>(bytes.size()), &request);
    // Blocks until the page answers, which keeps the bytes and the promise alive while the page
    // uses them.
    const std::string digest = answer.get();
    if (digest.empty())
        return "the browser cannot hash " + localFile.string();
    if (digest != expected.sha256)
        return "its SHA-256 " + digest + " is not the expected " + expected.sha256;
    return {};
}

engine::StorageReference FetchCloudStorage::GetRootReference() const {
    return engine::StorageReference::FromRoot(bucket_);
}

std::shared_ptr<engine::StorageTask> FetchCloudStorage::GetFileAsync(const engine::StorageReference& object,
                                                                     const std::filesystem::path& localFile,
                                                                     ProgressCallback progress,
                                                                     CompletedCallback completed,
                                                                     const engine::ExpectedObject& expected) {
    // Transfers and probes draw from the same counter, so an id is never in both maps.
    const int id = nextId_++;
    // The cancel action captures the id and the starting thread, not the store, so a task that
    // outlives the store can still be canceled.
    auto task = std::make_shared<engine::StorageTask>([id, owner = pthread_self()] {
        // Cancel may be asked from any thread; the fetch lives on the thread that started it.
        emscripten_dispatch_to_thread_async(owner, EM_FUNC_SIG_VI, reinterpret_cast<void*>(tarvelle_fetch_abort),
                                            nullptr, id);
    });
    if (!object.GetError().empty() || !IsServed(object.GetRoot())) {
        // The task is already Faulted when returned, but the callback waits for a later turn, so
        // the caller has the task in hand first.
        task->Complete(engine::TransferState::Faulted,
                       object.GetError().empty() ? "not an http(s) address: " + object.GetRoot() : object.GetError());
        Later([task, completed] { if (completed) completed(*task); });
        return task;
    }
    auto transfer = std::make_unique<Transfer>(Transfer{task, localFile, std::move(progress), std::move(completed), expected});
    // Registered before the fetch starts, so an answer always finds its entry.
    transfers_.emplace(id, std::move(transfer));
    // An expected size of 5,000,000 caps the body at 5,000,000 bytes; an unknown size, or one
    // above the limit, caps it at kMaxObjectBytes.
    const int64_t cap = expected.size >= 0 ? std::min(expected.size, kMaxObjectBytes) : kMaxObjectBytes;
    tarvelle_fetch_start(this, id, object.GetUrl().c_str(), static_cast<double>(cap));
    return task;
}

void FetchCloudStorage::OnProgress(int id, double received, double total) {
    const auto found = transfers_.find(id);
    if (found == transfers_.end() || !found->second->progress) return;
    found->second->progress(static_cast<int64_t>(received), static_cast<int64_t>(total));
}

void FetchCloudStorage::OnDone(int id, const char* bytes, double length, int status, const char* sha256,
                               const char* error) {
    const auto found = transfers_.find(id);
    if (found == transfers_.end()) return;
    // Taken out of the map before any callback runs: a second answer for this id is ignored, and
    // the completed callback may start new transfers, since nothing below touches the map.
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    transfers_.erase(found);
    const auto size = static_cast<int64_t>(length);
    const std::string url = transfer->localFile.filename().string();
    std::string fault;
    // A requested cancel wins even if the whole body arrived: nothing is written, and the empty
    // fault keeps the task from being completed again below.
    if (transfer->task->IsCancelRequested()) {
        transfer->task->Complete(engine::TransferState::Canceled);
    } else if (error && *error) {
        fault = error;
    } else if (status < 200 || status >= 300) {
        fault = "HTTP status " + std::to_string(status);
    } else if (size <= 0) {
        fault = "the server sent an empty file";
    } else if (transfer->expected.size >= 0 && size != transfer->expected.size) {
        // Example: 4,096 bytes received where 5,000 were expected is a fault, even with status
        // 200.
        fault = "received " + std::to_string(size) + " bytes, expected " + std::to_string(transfer->expected.size);
    } else if (!transfer->expected.sha256.empty() && transfer->expected.sha256 != (sha256 ? sha256 : "")) {
        fault = "the file's SHA-256 differs from the catalogue's";
    } else {
        std::unique_ptr<PartialFile> partial = PartialFile::Create(transfer->localFile, fault);
        if (partial && partial->Write(bytes, static_cast<size_t>(size)) && partial->Commit()) {
            // Asked for after the commit, when the file has its final name, and before the task
            // reports success.
            PersistStorage();
            transfer->task->Complete(engine::TransferState::Succeeded);
        } else if (partial) {
            fault = partial->GetError();
        }
    }
    if (!fault.empty()) transfer->task->Complete(engine::TransferState::Faulted, fault);
    // Runs for success, fault and cancel alike, after the task has its final state.
    if (transfer->completed) transfer->completed(*transfer->task);
}

int FetchCloudStorage::RemovePartialFiles(const std::filesystem::path& folder) {
    return RemoveStalePartialFiles(folder);
}

void FetchCloudStorage::CheckReachabilityAsync(const engine::StorageReference& object,
                                               std::function<void(bool reachable)> answer) {
    if (!IsServed(object.GetRoot())) {
        Later([answer = std::move(answer)] { answer(false); });
        return;
    }
    const int id = nextId_++;
    probes_.emplace(id, std::move(answer));
    tarvelle_fetch_probe(this, id, object.GetUrl().c_str());
}

void FetchCloudStorage::OnProbe(int id, bool reachable) {
    const auto found = probes_.find(id);
    if (found == probes_.end()) return;
    // Moved out and erased first, so the answer may start another probe without disturbing this
    // entry.
    auto answer = std::move(found->second);
    probes_.erase(found);
    answer(reachable);
}

}  // namespace platform::web
