#pragma once
#include <string>
#include <string_view>

// How the text fields of an ID3 version 1 tag are read. The tag has no encoding of its own:
// taggers write UTF-8 or ISO-8859-1, so a field that is valid UTF-8 is taken as UTF-8 and any
// other as ISO-8859-1 (every byte one character). The result is UTF-8 with every byte of the field
// kept, the zero-byte or space padding included.
std::string DecodeTagText(std::string_view field);

// The text as shown to the player: up to its first zero byte.
std::string_view GetDisplayText(std::string_view text);

// Whether `bytes` is well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
bool IsValidUtf8(std::string_view bytes);
