// Feeds arbitrary text to the reader of the own-music list as if it were the stored list, then
// writes it back and escapes its texts for a terminal. Any crash or sanitizer report is a finding,
// and so is a list that does not read back as it was written or an escaped text with a control
// character left in it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "library/import/LocalItemInfo.h"
#include "library/import/TagText.h"

namespace {

bool HasControlCharacter(const std::string& text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f)
            return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<std::vector<LocalItemInfo>> list = LocalItemsFromJson(text, error);
    if (!list) {
        if (error.empty())
            __builtin_trap();  // a refusal must say why
        return 0;
    }
    const std::string stored = LocalItemsToJson(*list);
    const std::optional<std::vector<LocalItemInfo>> again = LocalItemsFromJson(stored, error);
    if (!again || again->size() != list->size())
        __builtin_trap();  // what is written reads back
    if (LocalItemsToJson(*again) != stored)
        __builtin_trap();  // and writes the same a second time
    for (const LocalItemInfo& item : *list) {
        (void)LocalItemToJson(item);
        if (HasControlCharacter(EscapeControlCharacters(GetDisplayText(item.title))) ||
            HasControlCharacter(EscapeControlCharacters(item.url)))
            __builtin_trap();
    }
    return 0;
}
