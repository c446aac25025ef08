#pragma once
#include <string>

// What the own-music import tells the player, in the seventeen languages of the text table (the
// current language, else English), read at the moment of the call.
enum class ImportCaption {
    NoBeatsAtLevel,   // "{level}" the chosen difficulty, "{other}" the one offered instead
    NoBeatsAnywhere,  // no difficulty has a beat to cut
};

std::string GetImportCaption(ImportCaption caption);

// `caption` with every "{name}" replaced by `value`.
std::string FillCaption(std::string caption, const std::string& name, const std::string& value);
