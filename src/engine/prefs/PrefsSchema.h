#pragma once
#include <string_view>

// The one table of settings.db. `value` has no declared type, so each value keeps the storage class
// it was written with: INTEGER for an int setting, TEXT for a string setting.
namespace engine::prefs_schema {

inline constexpr std::string_view kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
inline constexpr std::string_view kSelectValue = "SELECT value FROM prefs WHERE key = ?1";
inline constexpr std::string_view kUpsert =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
inline constexpr std::string_view kDeleteKey = "DELETE FROM prefs WHERE key = ?1";
inline constexpr std::string_view kDeleteAll = "DELETE FROM prefs";
inline constexpr std::string_view kSelectAll = "SELECT key, value FROM prefs ORDER BY key";
inline constexpr std::string_view kBegin = "BEGIN IMMEDIATE";
inline constexpr std::string_view kCommit = "COMMIT";
inline constexpr std::string_view kVacuumInto = "VACUUM INTO ?1";

}  // namespace engine::prefs_schema
