/*
 * Converts the short PvP history between its dash-joined text and a list of integers, and adds a
 * new result to that list. Only Append enforces the limit of kKept; Parse and Format pass on
 * however many entries they are given.
 */
#include "core/PvpResults.h"

#include "engine/Log.h"

#include <charconv>

namespace pvp_results {

std::vector<int32_t> Parse(std::string_view text) {
    std::vector<int32_t> results;
    // Without this, the loop would see one empty entry and log a warning for a history that merely
    // has no matches.
    if (text.empty())
        return results;
    std::size_t from = 0;
    while (true) {
        const std::size_t dash = text.find('-', from);
        const std::string_view entry =
            text.substr(from, dash == std::string_view::npos ? text.npos : dash - from);
        int32_t value = 0;
        const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), value);
        // The whole entry must be consumed, so "1x" is skipped, as is a number too large for
        // int32.
        if (error == std::errc{} && end == entry.data() + entry.size() && !entry.empty())
            results.push_back(value);
        else
            engine::Log::Warning("Skipped an unreadable PvP result '" + std::string(entry) + "' in '" +
                                 std::string(text) + "'");
        if (dash == std::string_view::npos)
            break;
        from = dash + 1;
    }
    return results;
}

std::string Format(const std::vector<int32_t>& results) {
    std::string text;
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (i > 0)
            text += '-';
        text += std::to_string(results[i]);
    }
    return text;
}

void Append(std::vector<int32_t>& results, bool isWin) {
    // Trims an overlong list in one step: with four results the first two go, two stay, and the
    // new one makes three.
    if (results.size() >= kKept)
        results.erase(results.begin(), results.end() - (kKept - 1));
    results.push_back(isWin ? 1 : 0);
}

}  // namespace pvp_results
