#pragma once
#include <string>
#include <string_view>

namespace platform {

// UTF-8 to code points; a malformed or overlong sequence, a surrogate or a value past U+10FFFF reads
// as one U+FFFD for its first byte, so no input is lost or read past its end.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace platform
