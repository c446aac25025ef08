#pragma once
#include <optional>
#include <span>
#include <string_view>

#include "engine/prefs/PrefsStore.h"

// The key vocabulary as data, for tools that must know a key's type (the prefs command).

struct PrefsKeyInfo {
    std::string_view name;  // the constant's name, "PLAYER_GOLD"
    std::string_view key;   // the stored key, "p_gold"
    // nullopt for keys declared but never used, and for prefixes stored only followed by an id
    std::optional<engine::PrefsType> type;
};

// Every constant of PrefsKey, then every constant of StoredKey, in declaration order.
std::span<const PrefsKeyInfo> GetPrefsKeyTable();
std::span<const PrefsKeyInfo> GetStoredKeyTable();

// The type `key` is read and written with: a fixed key's from the tables; a key built from an id
// (a prefix followed by a decimal id, or the song id alone) that of its family; nullopt otherwise.
std::optional<engine::PrefsType> GetDeclaredPrefsType(std::string_view key);
