#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "chart/combo/ComboLibrary.h"

// Waves written in the table notation ("......9.3 ......9.4"): nine cells per wave, '.' empty, '1' to
// '9' a direction up to Bomb, 'A' All, waves separated by single spaces. Nothing for malformed text.
std::optional<std::vector<Wave>> ParseComboWaves(std::string_view text);

// Files every built-in pattern in table order, each with isFast false.
void FileBuiltInCombos(ComboLibrary& library);
