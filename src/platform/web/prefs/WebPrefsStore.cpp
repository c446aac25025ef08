// The stored settings of the web build: the same PrefsStore the desktop keeps in SQLite, here a JSON
// object in <data folder>/settings.json, the folder being browser storage (BrowserStorage.h). The
// semantics are the desktop's: changes are seen at once and kept on Save; a Save writes the whole
// store to a temporary file renamed over the old one, so the file is never half-written; a file that
// cannot be read as settings is kept beside itself under a damaged name and the game starts afresh,
// telling the player.
#include "engine/prefs/PrefsStore.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <system_error>

#include "engine/Log.h"
#include "platform/web/BrowserStorage.h"

namespace engine {

namespace fs = std::filesystem;

struct PrefsStore::Impl {
    std::map<std::string, PrefsValue, std::less<>> values;
    fs::path file;  // empty in memory
    std::string notice;
    PrefsStoreState state = PrefsStoreState::OnDisk;
    bool dirty = false;  // changed since the last successful Save
    std::string saveProblem;
};

namespace {

constexpr std::string_view kWebFileName = "settings.json";
// One copy of the settings as last backed up (after a settled play), restored when the file itself
// is damaged.
constexpr std::string_view kWebBackupSuffix = ".backup";

const char* KindName(const PrefsValue& value) {
    if (std::holds_alternative<int32_t>(value)) return "a whole number";
    if (std::holds_alternative<std::string>(value)) return "text";
    return "a value of another kind";
}

// The values of a settings file, or nullopt when its text is not a settings object. A whole number
// beyond 32 bits or a value of another kind is kept as one the store never writes.
std::optional<std::map<std::string, PrefsValue, std::less<>>> ParseSettings(const std::string& text) {
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    std::map<std::string, PrefsValue, std::less<>> values;
    for (const auto& [key, value] : parsed.items()) {
        if (value.is_number_integer()) {
            const int64_t number = value.get<int64_t>();
            values[key] = number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max()
                              ? PrefsValue{static_cast<int32_t>(number)}
                              : PrefsValue{};
        } else if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else {
            values[key] = PrefsValue{};
        }
    }
    return values;
}

std::string Serialize(const std::map<std::string, PrefsValue, std::less<>>& values) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        if (const auto* number = std::get_if<int32_t>(&value))
            object[key] = *number;
        else if (const auto* text = std::get_if<std::string>(&value))
            object[key] = *text;
        else
            object[key] = nullptr;  // what another program put there, kept as it reads
    }
    return object.dump();
}

// Renames a damaged file beside itself (settings.json.damaged-<seconds>[-n]); never overwrites one.
std::optional<fs::path> MoveAside(const fs::path& file) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    std::error_code ec;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path kept = file;
        kept += ".damaged-" + std::to_string(seconds) + (attempt ? "-" + std::to_string(attempt) : "");
        if (fs::exists(kept, ec)) continue;
        fs::rename(file, kept, ec);
        if (!ec) return kept;
        return std::nullopt;
    }
    return std::nullopt;
}

bool WriteWhole(const fs::path& file, const std::string& text, std::string& problem) {
    fs::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) {
            problem = "cannot write " + temporary.string();
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, file, ec);
    if (ec) {
        problem = "cannot replace " + file.string() + ": " + ec.message();
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace

PrefsStore::PrefsStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

PrefsStore::~PrefsStore() {
    if (!Save()) Log::Error("Stored settings: the last changes could not be saved on closing: " + impl_->saveProblem);
}

std::unique_ptr<PrefsStore> PrefsStore::OpenInMemory() {
    auto impl = std::make_unique<Impl>();
    impl->state = PrefsStoreState::InMemory;
    return std::unique_ptr<PrefsStore>(new PrefsStore(std::move(impl)));
}

std::unique_ptr<PrefsStore> PrefsStore::Open(const fs::path& folder, PrefsStoreOptions) {
    auto impl = std::make_unique<Impl>();
    impl->file = folder / kWebFileName;
    std::error_code ec;
    fs::create_directories(folder, ec);
    fs::path leftover = impl->file;
    leftover += ".tmp";
    fs::remove(leftover, ec);  // a Save cut short: the file itself is whole
    if (fs::exists(impl->file, ec)) {
        std::ifstream in(impl->file, std::ios::binary);
        std::stringstream text;
        if (in) text << in.rdbuf();
        if (!in) {
            // Not damage: the file is left as it is and the session runs in memory.
            Log::Error("Stored settings: " + impl->file.string() + " cannot be read");
            impl->state = PrefsStoreState::Unavailable;
            impl->notice = "Your saved progress cannot be used right now (it cannot be read). It was left as it is; "
                           "changes made in this session will not be kept.";
        } else if (auto values = ParseSettings(text.str())) {
            impl->values = std::move(*values);
        } else if (auto kept = MoveAside(impl->file)) {
            Log::Warning("Stored settings: " + impl->file.string() + " could not be read; kept as " + kept->string());
            fs::path backup = impl->file;
            backup += kWebBackupSuffix;
            std::ifstream backupIn(backup, std::ios::binary);
            std::stringstream backupText;
            if (backupIn) backupText << backupIn.rdbuf();
            if (auto restored = backupIn ? ParseSettings(backupText.str()) : std::nullopt) {
                impl->values = std::move(*restored);
                impl->dirty = true;  // written back at the first save
                impl->notice = "Your saved progress could not be read, so it was restored from the last backup. "
                               "The unreadable file was kept as " +
                               kept->filename().string() + ".";
            } else {
                impl->notice = "Your saved progress could not be read and no usable backup was found, so the game "
                               "starts afresh. The unreadable file was kept as " +
                               kept->filename().string() + ".";
            }
        } else {
            Log::Error("Stored settings: " + impl->file.string() + " could not be read nor set aside");
            impl->state = PrefsStoreState::Unavailable;
            impl->notice = "Your saved progress cannot be used right now (it cannot be set aside). It was left as it "
                           "is; changes made in this session will not be kept.";
        }
    }
    return std::unique_ptr<PrefsStore>(new PrefsStore(std::move(impl)));
}

namespace {

const PrefsValue* Find(const PrefsStore::Impl& impl, std::string_view key) {
    const auto found = impl.values.find(key);
    return found == impl.values.end() ? nullptr : &found->second;
}

}  // namespace

int32_t PrefsStore::GetInt(std::string_view key, int32_t defaultValue) const {
    const PrefsValue* value = Find(*impl_, key);
    if (!value) return defaultValue;
    if (const auto* number = std::get_if<int32_t>(value)) return *number;
    Log::Warning("Stored settings: '" + std::string(key) + "' holds " + KindName(*value) + ", not a whole number");
    return defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const PrefsValue* value = Find(*impl_, key);
    if (!value) return std::string(defaultValue);
    if (const auto* text = std::get_if<std::string>(value)) return *text;
    Log::Warning("Stored settings: '" + std::string(key) + "' holds " + KindName(*value) + ", not text");
    return std::string(defaultValue);
}

bool PrefsStore::HasKey(std::string_view key) const { return Find(*impl_, key) != nullptr; }

std::optional<PrefsType> PrefsStore::GetStoredType(std::string_view key) const {
    const PrefsValue* value = Find(*impl_, key);
    if (!value) return std::nullopt;
    if (std::holds_alternative<int32_t>(*value)) return PrefsType::Int;
    if (std::holds_alternative<std::string>(*value)) return PrefsType::String;
    return std::nullopt;
}

std::vector<PrefsEntry> PrefsStore::List() const {
    std::vector<PrefsEntry> entries;
    for (const auto& [key, value] : impl_->values) entries.push_back({key, value});
    return entries;
}

bool PrefsStore::SetInt(std::string_view key, int32_t value) {
    impl_->values.insert_or_assign(std::string(key), PrefsValue{value});
    impl_->dirty = true;
    return true;
}

bool PrefsStore::SetString(std::string_view key, std::string_view value) {
    impl_->values.insert_or_assign(std::string(key), PrefsValue{std::string(value)});
    impl_->dirty = true;
    return true;
}

bool PrefsStore::DeleteKey(std::string_view key) {
    if (const auto found = impl_->values.find(key); found != impl_->values.end()) {
        impl_->values.erase(found);
        impl_->dirty = true;
    }
    return true;
}

bool PrefsStore::DeleteAll() {
    impl_->values.clear();
    impl_->dirty = true;
    return true;
}

bool PrefsStore::Save() {
    if (!impl_->dirty || impl_->state != PrefsStoreState::OnDisk) return true;
    if (!WriteWhole(impl_->file, Serialize(impl_->values), impl_->saveProblem)) {
        Log::Warning("Stored settings: " + impl_->saveProblem);
        return false;  // the changes stay in memory; the next Save writes them all again
    }
    impl_->dirty = false;
    impl_->saveProblem.clear();
    platform::web::PersistStorage();
    return true;
}

bool PrefsStore::TakeBackup(std::string& error) {
    if (impl_->state != PrefsStoreState::OnDisk) {
        error = "the settings are not in browser storage";
        return false;
    }
    if (!Save()) {
        error = impl_->saveProblem;
        return false;
    }
    fs::path backup = impl_->file;
    backup += kWebBackupSuffix;
    if (!WriteWhole(backup, Serialize(impl_->values), error)) return false;
    platform::web::PersistStorage();
    return true;
}

bool PrefsStore::HasUnsavedChanges() const { return impl_->dirty && !impl_->saveProblem.empty(); }
const std::string& PrefsStore::GetSaveProblem() const { return impl_->saveProblem; }
const fs::path& PrefsStore::GetFile() const { return impl_->file; }
bool PrefsStore::IsInMemory() const { return impl_->state == PrefsStoreState::InMemory; }
PrefsStoreState PrefsStore::GetState() const { return impl_->state; }
const std::string& PrefsStore::GetPendingNotice() const { return impl_->notice; }
void PrefsStore::ClearPendingNotice() { impl_->notice.clear(); }

}  // namespace engine
