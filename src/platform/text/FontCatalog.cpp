/*
 * Finds an installed font for a letter by asking fontconfig and remembering the answer. FindFace
 * walks the chain that Impl::Chain builds from ChainFamilies' names and FindFamily's lookups, and
 * turns to FindAnyFont when no face there has the letter. Both routes register faces through
 * AddFace, so a face is known by one integer, its position in `faces`. Faces are never removed or
 * reordered, which keeps the ids in the lookup maps and in callers' hands valid. Misses are stored
 * as -1, so fontconfig is not asked again for them.
 */
#include "platform/text/FontCatalog.h"

#include "engine/Log.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <unordered_map>

namespace platform {

namespace {

constexpr ScriptTag kArabic = MakeScriptTag("Arab");
constexpr ScriptTag kHebrew = MakeScriptTag("Hebr");
constexpr ScriptTag kThai = MakeScriptTag("Thai");
constexpr ScriptTag kDevanagari = MakeScriptTag("Deva");
constexpr ScriptTag kHan = MakeScriptTag("Hani");
constexpr ScriptTag kHiragana = MakeScriptTag("Hira");
constexpr ScriptTag kKatakana = MakeScriptTag("Kana");
constexpr ScriptTag kBopomofo = MakeScriptTag("Bopo");
constexpr ScriptTag kHangul = MakeScriptTag("Hang");

// The CJK families, the language's own first.
std::vector<std::string> CjkFamilies(std::string_view language) {
    // Simplified Chinese leads for a language that passes none of the tests, such as "en" or
    // "zh-Hans". The Hong Kong test has to come before the zh-Hant one, which would otherwise
    // claim "zh-Hant-HK" and put the TC family first.
    std::string first = "Noto Sans CJK SC";
    if (language.starts_with("ja"))
        first = "Noto Sans CJK JP";
    else if (language.starts_with("ko"))
        first = "Noto Sans CJK KR";
    else if (language == "zh-HK" || language == "zh-Hant-HK")
        first = "Noto Sans CJK HK";
    else if (language.starts_with("zh-Hant") || language == "zh-TW")
        first = "Noto Sans CJK TC";
    std::vector<std::string> families = {first};
    for (const char* other :
         {"Noto Sans CJK SC", "Noto Sans CJK TC", "Noto Sans CJK JP", "Noto Sans CJK KR", "Noto Sans CJK HK"})
        if (other != first)
            families.emplace_back(other);
    return families;
}

// Lists the wanted names without checking that they are installed, and may name a family twice;
// Chain drops both. Han in "ja" gives JP, SC, TC, KR, HK, Noto Sans, then the same five CJK
// families again.
std::vector<std::string> ChainFamilies(ScriptTag script, std::string_view language) {
    std::vector<std::string> chain;
    if (script == kArabic)
        chain = {"Noto Sans Arabic", "Noto Naskh Arabic"};
    else if (script == kHebrew)
        chain = {"Noto Sans Hebrew", "Noto Serif Hebrew"};
    else if (script == kThai)
        chain = {"Noto Sans Thai", "Noto Sans Thai Looped", "Noto Serif Thai"};
    else if (script == kDevanagari)
        chain = {"Noto Sans Devanagari", "Noto Serif Devanagari"};
    else if (script == kHangul)
        chain = CjkFamilies("ko");
    else if (script == kHan || script == kHiragana || script == kKatakana || script == kBopomofo)
        chain = CjkFamilies(language);
    // Latin, Cyrillic, Greek and what the script's own families lack (digits, punctuation).
    chain.emplace_back("Noto Sans");
    // Every chain ends with the CJK families, so an ideograph met in a run of another script still
    // gets the forms of the run's language.
    for (std::string& family : CjkFamilies(language)) chain.push_back(std::move(family));
    return chain;
}

}  // namespace

struct FontCatalog::Impl {
    struct Face {
        FontFace face;
        FcCharSet* charset = nullptr;  // owned copy
    };
    FcConfig* config = nullptr;
    std::vector<Face> faces;
    std::map<std::string, int> faceByFamily;  // -1: not installed
    std::map<std::pair<std::string, int>, int> faceByFile;
    std::map<std::pair<ScriptTag, std::string>, std::vector<int>> chains;
    std::unordered_map<char32_t, int> anyFontFor;  // last resort, by letter

    // Returns the id of the pattern's file and index, registering the face the first time, or -1
    // when the pattern has no file or charset. A face reached first by a chain and later by
    // FindAnyFont keeps one id. The index is part of the key because the faces of a collection
    // share a path.
    int AddFace(FcPattern* match) {
        FcChar8* file = nullptr;
        FcChar8* family = nullptr;
        int index = 0;
        FcCharSet* charset = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch ||
            FcPatternGetCharSet(match, FC_CHARSET, 0, &charset) != FcResultMatch)
            return -1;
        FcPatternGetString(match, FC_FAMILY, 0, &family);
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        const auto key = std::make_pair(std::string(reinterpret_cast<const char*>(file)), index);
        if (auto found = faceByFile.find(key); found != faceByFile.end())
            return found->second;
        Face face;
        face.face.file = key.first;
        face.face.index = index;
        face.face.family = family ? reinterpret_cast<const char*>(family) : "";
        // The charset belongs to the pattern, which the callers destroy once this returns; the
        // copy holds a reference that the catalog's destructor gives back.
        face.charset = FcCharSetCopy(charset);
        faces.push_back(std::move(face));
        const int id = static_cast<int>(faces.size()) - 1;
        faceByFile.emplace(key, id);
        return id;
    }

    // The regular face of an installed family, or -1; fontconfig's substitutes do not count.
    int FindFamily(const std::string& family) {
        if (auto found = faceByFamily.find(family); found != faceByFamily.end())
            return found->second;
        int id = -1;
        if (config) {
            FcPattern* pattern = FcPatternCreate();
            FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
            FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
            FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
            FcConfigSubstitute(config, pattern, FcMatchPattern);
            FcDefaultSubstitute(pattern);
            FcResult result = FcResultNoMatch;
            // FcFontMatch returns the nearest font even when the family is absent, so the match
            // counts only if its first family name equals the request exactly.
            if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
                FcChar8* matched = nullptr;
                if (FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch &&
                    family == reinterpret_cast<const char*>(matched))
                    id = AddFace(match);
                FcPatternDestroy(match);
            }
            FcPatternDestroy(pattern);
        }
        faceByFamily.emplace(family, id);
        return id;
    }

    // The returned reference stays valid as other chains are added, since map nodes do not move
    // and no chain is erased.
    const std::vector<int>& Chain(ScriptTag script, std::string_view language) {
        auto key = std::make_pair(script, std::string(language));
        if (auto found = chains.find(key); found != chains.end())
            return found->second;
        std::vector<int> chain;
        for (const std::string& family : ChainFamilies(script, language)) {
            const int id = FindFamily(family);
            if (id >= 0 && std::find(chain.begin(), chain.end(), id) == chain.end())
                chain.push_back(id);
        }
        return chains.emplace(std::move(key), std::move(chain)).first->second;
    }

    // Any installed font with the letter, through fontconfig's sorted fallback list.
    int FindAnyFont(char32_t cp) {
        if (auto found = anyFontFor.find(cp); found != anyFontFor.end())
            return found->second;
        int id = -1;
        if (config) {
            FcPattern* pattern = FcPatternCreate();
            FcCharSet* wanted = FcCharSetCreate();
            FcCharSetAddChar(wanted, static_cast<FcChar32>(cp));
            FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
            FcConfigSubstitute(config, pattern, FcMatchPattern);
            FcDefaultSubstitute(pattern);
            FcResult result = FcResultNoMatch;
            // The list is sorted by closeness to the pattern, which does not promise the letter,
            // so each font's charset is tested and the first that has it wins. FcFalse keeps fonts
            // that trimming would drop for adding no new characters.
            if (FcFontSet* set = FcFontSort(config, pattern, FcFalse, nullptr, &result)) {
                for (int i = 0; i < set->nfont && id < 0; ++i) {
                    FcCharSet* charset = nullptr;
                    if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &charset) == FcResultMatch &&
                        FcCharSetHasChar(charset, static_cast<FcChar32>(cp)))
                        id = AddFace(set->fonts[i]);
                }
                FcFontSetDestroy(set);
            }
            FcCharSetDestroy(wanted);
            FcPatternDestroy(pattern);
        }
        anyFontFor.emplace(cp, id);
        return id;
    }
};

// A failed load is not fatal: with a null config the lookups skip fontconfig and store -1, so
// FindFace returns -1 for any letter.
FontCatalog::FontCatalog() : impl_(std::make_unique<Impl>()) {
    impl_->config = FcInitLoadConfigAndFonts();
    if (!impl_->config)
        engine::Log::Error("text: fontconfig could not load its configuration; no text will be drawn");
}

FontCatalog::~FontCatalog() {
    for (Impl::Face& face : impl_->faces) FcCharSetDestroy(face.charset);
    if (impl_->config)
        FcConfigDestroy(impl_->config);
}

int FontCatalog::FindFace(char32_t cp, ScriptTag script, std::string_view language) {
    for (int id : impl_->Chain(script, language))
        if (HasChar(id, cp))
            return id;
    return impl_->FindAnyFont(cp);
}

// The range check lets callers pass -1, for "no face", without testing it first.
bool FontCatalog::HasChar(int face, char32_t cp) const {
    if (face < 0 || face >= static_cast<int>(impl_->faces.size()))
        return false;
    return FcCharSetHasChar(impl_->faces[static_cast<size_t>(face)].charset, static_cast<FcChar32>(cp));
}

// An id of -1 becomes a huge index and makes at() throw, so check it before calling. Do not keep
// the reference across a call that may add a face, because the vector can reallocate.
const FontFace& FontCatalog::GetFace(int face) const {
    return impl_->faces.at(static_cast<size_t>(face)).face;
}

// Takes the head of the Latin chain, or, when none of its families is installed, any font that has
// a capital A.
int FontCatalog::GetPrimaryFace() {
    const std::vector<int>& chain = impl_->Chain(MakeScriptTag("Latn"), "en");
    return chain.empty() ? impl_->FindAnyFont(U'A') : chain.front();
}

std::vector<std::string> FontCatalog::GetChain(ScriptTag script, std::string_view language) {
    std::vector<std::string> families;
    for (int id : impl_->Chain(script, language))
        families.push_back(impl_->faces[static_cast<size_t>(id)].face.family);
    return families;
}

}  // namespace platform
