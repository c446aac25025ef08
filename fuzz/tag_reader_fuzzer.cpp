// Feeds arbitrary bytes to the ID3 tag reader as a picked file's contents, and to the tag text's
// decoder and terminal escaping. Any crash or sanitizer report is a finding, and so is a decoded
// field that is not UTF-8 or that lost bytes, or an escaped text with a control character in it.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "library/import/TagReader.h"
#include "library/import/TagText.h"

namespace {

// One file per fuzzing process, rewritten for every input and removed at exit.
const std::string& InputFile() {
    static const std::string path = [] {
        std::string name = "/tmp/tarvelle-fuzz-tag-XXXXXX";
        const int fd = mkstemp(name.data());
        if (fd >= 0)
            close(fd);
        std::atexit([] { std::remove(InputFile().c_str()); });
        return name;
    }();
    return path;
}

void CheckText(std::string_view text) {
    if (!IsValidUtf8(text))
        __builtin_trap();
    for (const char c : EscapeControlCharacters(GetDisplayText(text))) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f)
            __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string field = DecodeTagText(bytes.substr(0, 30));
    CheckText(field);
    if (field.size() < std::min<size_t>(bytes.size(), 30))
        __builtin_trap();  // every byte of the field is kept
    {
        std::ofstream out(InputFile(), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const std::vector<std::string> tag = ReadTitleNArtist(InputFile());
    if (tag.size() != 2)
        __builtin_trap();  // the file exists: a title and an artist, whatever it holds
    for (const std::string& text : tag) CheckText(text);
    return 0;
}
