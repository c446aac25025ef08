#pragma once
#include "platform/text/TextItemizer.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One font file (and face within a collection) that fontconfig found.
struct FontFace {
    std::string family;
    std::string file;
    int index = 0;
};

// The fonts text is drawn with, found through fontconfig: a fallback chain of Noto families per
// script (the Han chain ordered by language, so Japanese gets Japanese forms and Traditional Chinese
// its own), then any installed font that has the letter. Families that are not installed are left out
// of the chains. Main thread only; faces are loaded lazily and kept for the catalog's life.
class FontCatalog {
public:
    FontCatalog();
    ~FontCatalog();
    FontCatalog(const FontCatalog&) = delete;
    FontCatalog& operator=(const FontCatalog&) = delete;

    // The face to draw `cp` with in a run of `script` and language `language` (BCP 47): the first in the
    // chain that has the letter; -1 when no installed font has it.
    int FindFace(char32_t cp, ScriptTag script, std::string_view language);
    bool HasChar(int face, char32_t cp) const;
    const FontFace& GetFace(int face) const;
    // The face whose line metrics set the height of an empty line; -1 when no font is installed.
    int GetPrimaryFace();

    // The installed families of the chain for a script and language, in order.
    std::vector<std::string> GetChain(ScriptTag script, std::string_view language);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
