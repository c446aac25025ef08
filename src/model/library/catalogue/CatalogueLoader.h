#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "library/catalogue/CatalogueCheck.h"
#include "library/catalogue/GameDataScriptable.h"

// Reads the authored catalogue, content/catalogue.json, into a GameDataScriptable.
//
// File format: one JSON object with the nine lists of GameDataScriptable under their field names;
// each entry is an object with the record's field names. Enumerations are given by their names
// ("Legend", "Video", "Day3", "PlayFinishSong"). A song's songInfo names its chart text by a path
// relative to the content folder ("chart": "charts/the_hobo_easy.txt"). Item keys are not written:
// each list fixes its kind's key. Art fields are asset names.
//
// Reading never fails as a whole: an entry whose required field is missing or malformed is left out,
// an optional field that is malformed takes its default, and an unknown field is reported; each
// problem is one line in `errors`, naming the list, the entry and the field.
struct CatalogueLoadResult {
    std::shared_ptr<GameDataScriptable> data;    // never null; empty lists when nothing could be read
    std::vector<std::string> errors;             // reading problems
    std::vector<CatalogueViolation> violations;  // rules the read catalogue breaks (CheckCatalogue)
};

// Returns the chart text at `relativePath` (already checked to stay inside the content folder), or
// nullopt with the reason in `error`.
using ChartReader =
    std::function<std::optional<std::string>(const std::string& relativePath, std::string& error)>;

// Parses catalogue text; charts come through `readChart`. Logs nothing.
CatalogueLoadResult ParseCatalogue(std::string_view jsonText, const ChartReader& readChart);

// Reads <contentFolder>/catalogue.json and its charts, and logs every error and violation (error
// level) with one summary line.
CatalogueLoadResult LoadCatalogue(const std::filesystem::path& contentFolder);

inline constexpr std::string_view kCatalogueFileName = "catalogue.json";
