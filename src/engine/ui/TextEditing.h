#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::ui {

// Editing a single-line text field's UTF-8 string, one code point at a time.

// The number of code points in valid UTF-8 `text`.
size_t CountCodePoints(std::string_view text);

// Appends the code points of `typed` while the text holds fewer than `characterLimit` of them
// (0: no limit). Malformed UTF-8 and control characters (line breaks, tabs, C0 and C1 controls,
// DEL) are dropped, so the field only ever holds one line of printable, valid text. Returns whether
// anything was added.
bool AppendTyped(std::string& text, std::string_view typed, size_t characterLimit);

// Removes the last code point; false when the text is empty.
bool EraseLastCodePoint(std::string& text);

}  // namespace engine::ui
