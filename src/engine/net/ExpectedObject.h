#pragma once
#include <cstdint>
#include <string>

namespace engine {

// What a stored object must be: its size in bytes and its SHA-256 (64 lower-case hex digits), as the
// catalogue gives them. A value that is unknown (size below 0, empty digest) is not checked.
struct ExpectedObject {
    int64_t size = -1;
    std::string sha256;

    bool IsKnown() const { return size >= 0 || !sha256.empty(); }
};

}  // namespace engine
