#include "chart/song/SongNodeData.h"

#include <charconv>
#include <optional>
#include <vector>

#include "engine/Log.h"

namespace {

// The `next` of the last frame when its tempo is measured.
constexpr int64_t kNoNextFrame = 99999;

// Longest part of a bad field quoted in the log, so a corrupt chart cannot flood it.
constexpr size_t kMaxQuotedField = 40;

std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

std::string_view TrimSpace(std::string_view field) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = field.find_first_not_of(kSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return field.substr(first, field.find_last_not_of(kSpace) - first + 1);
}

// A decimal integer that fits 32 bits, optionally signed, optionally surrounded by white space.
std::optional<int32_t> ParseFrame(std::string_view field) {
    const std::string_view digits = TrimSpace(field);
    int32_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    if (digits.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::string QuoteField(std::string_view field) {
    std::string quoted = "\"";
    for (char c : field.substr(0, kMaxQuotedField)) {
        quoted += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    }
    quoted += field.size() > kMaxQuotedField ? "...\"" : "\"";
    return quoted;
}

}  // namespace

SongNodeData::SongNodeData(std::string_view songTextData) {
    const std::vector<std::string_view> fields = SplitAtCommas(songTextData);
    nameSong = std::string(fields[0]);
    if (fields.size() < 3) {
        // Not even "name,label," : a chart with no frames.
        engine::Log::Error("Chart of song \"" + nameSong + "\" is cut short: no frame list.");
        if (fields.size() == 2) {
            typeNode = std::string(fields[1]);
        }
        return;
    }
    typeNode = std::string(fields[1]);
    // Fields 2 .. size-2 are frames; the last one (after the final comma) is dropped.
    for (size_t i = 2; i + 1 < fields.size(); ++i) {
        if (const auto frame = ParseFrame(fields[i])) {
            listNodeID.push_back(*frame);
        } else {
            engine::Log::Error("Chart of song \"" + nameSong + "\": skipped field " + std::to_string(i + 1) +
                               " " + QuoteField(fields[i]) + ", not a decimal integer.");
        }
    }
    // A chart whose author left out the final comma loses its last frame; say so.
    if (const std::string_view rest = TrimSpace(fields.back()); !rest.empty()) {
        engine::Log::Warning("Chart of song \"" + nameSong + "\": ignored " + QuoteField(rest) +
                             " after the last comma.");
    }
}

void SongNodeData::RemoveFirstNode() {
    if (listNodeID.empty()) {
        return;
    }
    lastRemoveNode = listNodeID.front();
    listNodeID.pop_front();
}

StatusCombo SongNodeData::GetStatusCombo(int32_t index, int32_t spaceFastNode,
                                         int32_t spaceAverageNode) const {
    if (!IsHaveNode(index)) {
        return StatusCombo::Slow;
    }
    // 64-bit so that frames near the 32-bit limit plus a gap cannot overflow.
    const int64_t cur = GetNode(index);
    const bool hasPrev = index > 0;
    const int64_t prev = hasPrev ? GetNode(index - 1) : 0;
    const int64_t next = IsHaveNode(index + 1) ? GetNode(index + 1) : kNoNextFrame;
    const auto isClose = [&](int64_t gap) { return (hasPrev && prev + gap >= cur) || cur >= next - gap; };
    if (isClose(spaceFastNode)) {
        return StatusCombo::Fast;
    }
    if (isClose(spaceAverageNode)) {
        return StatusCombo::Average;
    }
    return StatusCombo::Slow;
}
