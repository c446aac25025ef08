#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "chart/combo/Combo.h"

// One built-in pattern as written in the table: its length, level, gift wave and waves as text (see
// BuiltInComboTable.cpp for the notation). Pure data; BuiltInCombos turns rows into patterns.
struct BuiltInComboRow {
    int32_t length;
    SongLevel level;
    int32_t indexGift;
    std::string_view waves;
};

// The 135 built-in patterns in the order they are filed.
std::span<const BuiltInComboRow> GetBuiltInComboTable();
