#pragma once
#include <string>

// What the own-music import tells the player, in the seventeen languages of the text table (the
// current language, else English), read at the moment of the call.
enum class ImportCaption {
    NoBeatsAtLevel,   // "{1}" the chosen difficulty, "{2}" the one offered instead (FillCaption)
    NoBeatsAnywhere,  // no difficulty has a beat to cut
};

std::string GetImportCaption(ImportCaption caption);
