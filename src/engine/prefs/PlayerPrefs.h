#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsStore.h"

namespace engine {

// The stored settings as every component reaches them: static calls on the store the application
// attached. The facade does not own the store; whoever opened it keeps it alive while attached.
// With no store attached (a wiring fault) calls go to a store in memory, and that is logged once.
// Main thread only.
class PlayerPrefs {
public:
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool HasKey(std::string_view key);

    static bool SetInt(std::string_view key, int32_t value);
    static bool SetString(std::string_view key, std::string_view value);
    static bool DeleteKey(std::string_view key);
    static bool DeleteAll();
    static bool Save();

    // While one is alive, Save only notes that a save is wanted; when the last one ends the store is
    // saved once. A moment that stores many values at once (the end of a play) writes the store once
    // instead of once a value.
    class SaveBatch {
    public:
        SaveBatch();
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;
    };

    // Points the facade at `store` (nullptr detaches) and returns the store attached before.
    static PrefsStore* SetStore(PrefsStore* store);
    // The attached store, else the in-memory stand-in; nullptr only if SQLite could not open that.
    static PrefsStore* GetStore();
};

}  // namespace engine
