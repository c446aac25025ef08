#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// SHA-256 over bytes given piece by piece (OpenSSL's implementation).
class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void Add(const char* data, size_t size);
    // The digest as 64 lower-case hex digits; the object takes no more bytes afterwards.
    std::string FinishHex();

private:
    struct Context;
    std::unique_ptr<Context> context_;
};

// The SHA-256 of a whole file, read in pieces; nullopt when it cannot be read.
std::optional<std::string> HashFile(const std::filesystem::path& file);

}  // namespace platform
