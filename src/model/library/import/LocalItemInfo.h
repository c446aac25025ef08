#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One imported song: the player's own audio file, kept by its address, never copied.
struct LocalItemInfo {
    std::string title;  // shown in the list; also the duplicate key (ordinal, case-sensitive)
    std::string url;    // "file://" followed by the picked path; the key for scores and deletion
    int32_t point = 0;  // best score
    int32_t star = 0;   // written 0 and never raised: imported songs show no stars

    bool operator==(const LocalItemInfo&) const = default;
};

// The stored text of the imported-song list: a compact JSON array of objects whose members are
// exactly "title", "url", "point", "star" in that order. Texts that are not valid UTF-8 have their
// bad bytes replaced (a file address never is: the importer refuses such paths).
std::string LocalItemsToJson(const std::vector<LocalItemInfo>& list);
// The list from its stored text; nullopt with the reason in `error` when the text is not such an
// array (a missing member takes its default, a member of the wrong type or range fails the list).
std::optional<std::vector<LocalItemInfo>> LocalItemsFromJson(const std::string& text, std::string& error);

// The record as one JSON object, for tools.
std::string LocalItemToJson(const LocalItemInfo& item);
