/*
 * Forwards each settings call to the store GetStore yields at that moment, so a change through
 * SetStore counts from the next call. With no store at all, reads give the caller's default and
 * writes return false.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <memory>

#include "engine/Log.h"

namespace engine {
namespace {

PrefsStore* attached = nullptr;
int openBatches = 0;
bool saveWanted = false;

PrefsStore* StandIn() {
    // Initialised on first use only, so values put here last across calls; a null result is kept
    // too, never retried.
    static const std::unique_ptr<PrefsStore> standIn = [] {
        Log::Error("Stored settings used before a store was attached; keeping them in memory only");
        return PrefsStore::OpenInMemory();
    }();
    return standIn.get();
}

}  // namespace

PrefsStore* PlayerPrefs::SetStore(PrefsStore* store) {
    PrefsStore* previous = attached;
    attached = store;
    return previous;
}

PrefsStore* PlayerPrefs::GetStore() {
    return attached ? attached : StandIn();
}

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    PrefsStore* store = GetStore();
    return store ? store->GetInt(key, defaultValue) : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    PrefsStore* store = GetStore();
    return store ? store->GetString(key, defaultValue) : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    PrefsStore* store = GetStore();
    return store && store->HasKey(key);
}

bool PlayerPrefs::SetInt(std::string_view key, int32_t value) {
    PrefsStore* store = GetStore();
    return store && store->SetInt(key, value);
}

bool PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    PrefsStore* store = GetStore();
    return store && store->SetString(key, value);
}

bool PlayerPrefs::DeleteKey(std::string_view key) {
    PrefsStore* store = GetStore();
    return store && store->DeleteKey(key);
}

bool PlayerPrefs::DeleteAll() {
    PrefsStore* store = GetStore();
    return store && store->DeleteAll();
}

bool PlayerPrefs::Save() {
    if (openBatches > 0) {
        // True here means postponed, not written.
        saveWanted = true;
        return true;
    }
    PrefsStore* store = GetStore();
    return store && store->Save();
}

PlayerPrefs::SaveBatch::SaveBatch() { ++openBatches; }

PlayerPrefs::SaveBatch::~SaveBatch() {
    // With two nested batches and a Save inside, the inner end counts 2 to 1 and returns; the
    // outer reaches 0 and saves. The count must drop first, or Save would postpone again.
    if (--openBatches > 0 || !saveWanted) return;
    saveWanted = false;
    Save();
}

}  // namespace engine
