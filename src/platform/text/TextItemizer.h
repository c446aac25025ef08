#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The per-letter facts that shaping and line breaking need, for one paragraph (no '\n') in logical
// order. Scripts come from HarfBuzz's Unicode data; bidi levels from a compact form of the Unicode bidi
// rules that covers what interface texts hold: strong letters, European and Arabic digits, and neutrals
// (spaces, punctuation, marks) that take the direction around them. Embeddings, isolates and explicit
// marks are not interpreted.

// ISO 15924 script tag packed big-endian ('Arab', 'Latn'), as HarfBuzz packs it.
using ScriptTag = uint32_t;
constexpr ScriptTag MakeScriptTag(const char (&name)[5]) {
    return (ScriptTag(uint8_t(name[0])) << 24) | (ScriptTag(uint8_t(name[1])) << 16) |
           (ScriptTag(uint8_t(name[2])) << 8) | ScriptTag(uint8_t(name[3]));
}
std::string ScriptTagName(ScriptTag tag);

// Whether the paragraph's first strong letter is Arabic, Hebrew or another right-to-left script.
bool IsRightToLeftParagraph(std::u32string_view paragraph);

// One embedding level per letter: even runs read left to right, odd ones right to left.
std::vector<int> ResolveBidiLevels(std::u32string_view paragraph, bool rightToLeft);

// One script per letter; common letters (spaces, punctuation, digits) and combining marks take the
// script of the letter before them, or at the start the first one after.
std::vector<ScriptTag> ResolveScripts(std::u32string_view paragraph);

// The display order of runs with the given levels, lowest index first (rule L2: from the highest level
// down to the lowest odd one, every maximal sequence at that level or above is reversed).
std::vector<size_t> VisualOrder(const std::vector<int>& runLevels);

// Whether a line may break before letter `i` (0 < i < size): after a space, or next to a Chinese or
// Japanese letter unless punctuation forbids it.
bool CanBreakBefore(std::u32string_view paragraph, size_t i);
// Whether letter `i` starts a new grapheme cluster, so a word that fits no line may be cut there: not
// before a combining mark, nor after a virama, nor before Thai letters that attach to the one before.
bool IsClusterStart(std::u32string_view paragraph, size_t i);
bool IsSpace(char32_t cp);

}  // namespace platform
