/*
 * Converts the imported-song list to and from its stored JSON text. Writing goes through ToObject
 * and Dump, for a whole list or for one record. Reading parses without exceptions, then takes each
 * entry through ReadString and ReadInt, which set a value only when it fits. The first failure
 * ends the read with its reason in error, so a partly read list is never returned.
 */
#include "library/import/LocalItemInfo.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace {

using ordered = nlohmann::ordered_json;

ordered ToObject(const LocalItemInfo& item) {
    ordered object = ordered::object();
    object["title"] = item.title;
    object["url"] = item.url;
    object["point"] = item.point;
    object["star"] = item.star;
    return object;
}

std::string Dump(const ordered& value) {
    // An indent of -1 gives compact text on one line. The replace handler matters because the
    // library's default, strict, throws on invalid UTF-8.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool ReadString(const nlohmann::json& object, const char* name, std::string& out, std::string& error) {
    const auto member = object.find(name);
    // A missing member counts as success and leaves out untouched, so the record's default stays.
    if (member == object.end())
        return true;
    if (!member->is_string()) {
        error = std::string("member \"") + name + "\" is not a string";
        return false;
    }
    out = member->get<std::string>();
    return true;
}

bool ReadInt(const nlohmann::json& object, const char* name, int32_t& out, std::string& error) {
    const auto member = object.find(name);
    if (member == object.end())
        return true;
    // The unsigned check must come before the int64_t read below, where a huge value could wrap
    // into range: 18446744073709551615 would turn into -1. A number written as 1.0 is parsed as
    // floating point and refused.
    if (!member->is_number_integer() ||
        (member->is_number_unsigned() &&
         member->get<uint64_t>() > uint64_t(std::numeric_limits<int32_t>::max()))) {
        error = std::string("member \"") + name + "\" is not a 32-bit integer";
        return false;
    }
    const int64_t value = member->get<int64_t>();
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        error = std::string("member \"") + name + "\" is not a 32-bit integer";
        return false;
    }
    out = static_cast<int32_t>(value);
    return true;
}

}  // namespace

std::string LocalItemsToJson(const std::vector<LocalItemInfo>& list) {
    ordered array = ordered::array();
    for (const LocalItemInfo& item : list) array.push_back(ToObject(item));
    return Dump(array);
}

std::string LocalItemToJson(const LocalItemInfo& item) {
    return Dump(ToObject(item));
}

std::optional<std::vector<LocalItemInfo>> LocalItemsFromJson(const std::string& text, std::string& error) {
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    if (!parsed.is_array()) {
        error = "not a JSON array";
        return std::nullopt;
    }
    std::vector<LocalItemInfo> list;
    for (const nlohmann::json& entry : parsed) {
        if (!entry.is_object()) {
            // The entries before this one were all pushed, so list.size() is its zero-based index:
            // a bad third entry is reported as entry 2.
            error = "entry " + std::to_string(list.size()) + " is not an object";
            return std::nullopt;
        }
        LocalItemInfo item;
        if (!ReadString(entry, "title", item.title, error) || !ReadString(entry, "url", item.url, error) ||
            !ReadInt(entry, "point", item.point, error) || !ReadInt(entry, "star", item.star, error)) {
            error = "entry " + std::to_string(list.size()) + ": " + error;
            return std::nullopt;
        }
        list.push_back(std::move(item));
    }
    return list;
}
