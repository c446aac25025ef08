/*
 * Loads the game's song catalogue on first request and hands every caller the same shared,
 * read-only object.
 */
#include "app/ShippedCatalogue.h"

#include <string>

#include "engine/Log.h"
#include "library/catalogue/CatalogueLoader.h"
#include "platform/os/ContentFolder.h"

namespace app {
namespace {

std::shared_ptr<const GameDataScriptable> LoadOnce() {
    const std::optional<std::filesystem::path> folder =
        platform::ResolveContentFolder(TARVELLE_SOURCE_DIR, std::string(kCatalogueFileName));
    if (!folder) {
        engine::Log::Error("Catalogue: no content folder with " + std::string(kCatalogueFileName) +
                           " was found next to the program or in the source tree; set TARVELLE_CONTENT");
        // An empty catalogue rather than a null pointer, so callers can dereference the result
        // either way.
        return std::make_shared<const GameDataScriptable>();
    }
    return LoadCatalogue(*folder).data;
}

}  // namespace

std::shared_ptr<const GameDataScriptable> GetShippedCatalogue() {
    // Initialised by the first call only, so an empty result is also kept until the process ends.
    static const std::shared_ptr<const GameDataScriptable> catalogue = LoadOnce();
    return catalogue;
}

}  // namespace app
