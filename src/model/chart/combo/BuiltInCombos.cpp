/*
 * Parses the built-in pattern table from text and files each well-formed row in a combo library.
 * ParseComboWaves accepts or rejects a text as a whole, so no partly read pattern is filed.
 */
#include "chart/combo/BuiltInCombos.h"

#include <string>

#include "chart/combo/BuiltInComboTable.h"
#include "engine/Log.h"

namespace {

// An empty cell is the valid value 0, which differs from nullopt for an unknown character.
std::optional<int32_t> CellValue(char cell) {
    if (cell == '.') {
        return 0;
    }
    if (cell >= '1' && cell <= '9') {
        return cell - '0';
    }
    if (cell == 'A') {
        return ToInt(TypeDirection::All);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<Wave>> ParseComboWaves(std::string_view text) {
    std::vector<Wave> waves;
    size_t pos = 0;
    while (true) {
        // Also rejects empty text and a trailing space, since a further wave must follow. Two
        // waves take exactly 19 characters.
        if (text.size() - pos < size_t(kLaneCount)) {
            return std::nullopt;
        }
        Wave wave{};
        for (size_t lane = 0; lane < size_t(kLaneCount); ++lane) {
            const auto value = CellValue(text[pos + lane]);
            if (!value) {
                return std::nullopt;
            }
            wave[lane] = *value;
        }
        waves.push_back(wave);
        pos += size_t(kLaneCount);
        if (pos == text.size()) {
            return waves;
        }
        if (text[pos] != ' ') {
            return std::nullopt;
        }
        pos += 1;
    }
}

void FileBuiltInCombos(ComboLibrary& library) {
    for (const BuiltInComboRow& row : GetBuiltInComboTable()) {
        auto waves = ParseComboWaves(row.waves);
        // The declared length catches a row with a lost or extra wave; a bad row is skipped and
        // the others are still filed.
        if (!waves || static_cast<int32_t>(waves->size()) != row.length) {
            engine::Log::Error("Built-in combo pattern \"" + std::string(row.waves) + "\" is malformed.");
            continue;
        }
        library.AddNewCombo(row.level, false, *waves, row.indexGift);
    }
}
