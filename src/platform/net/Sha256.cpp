/*
 * Hashes bytes through OpenSSL's EVP interface: the constructor starts a digest, Add feeds it
 * piece by piece, and FinishHex closes it and spells it out. HashFile runs that same sequence over
 * a file's contents.
 */
#include "platform/net/Sha256.h"

#include <openssl/evp.h>

#include <fstream>
#include <vector>

namespace platform {

struct Sha256::Context {
    EVP_MD_CTX* md = EVP_MD_CTX_new();
    ~Context() { EVP_MD_CTX_free(md); }
};

Sha256::Sha256() : context_(std::make_unique<Context>()) {
    EVP_DigestInit_ex(context_->md, EVP_sha256(), nullptr);
}

Sha256::~Sha256() = default;

void Sha256::Add(const char* data, size_t size) {
    EVP_DigestUpdate(context_->md, data, size);
}

std::string Sha256::FinishHex() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(context_->md, digest, &length);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // High four bits first, so the byte 0x3f becomes "3f".
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0xF];
    }
    return hex;
}

std::optional<std::string> HashFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    Sha256 digest;
    std::vector<char> buffer(64 * 1024);
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        // The last read usually falls short of the buffer, so gcount tells how many bytes are
        // real.
        digest.Add(buffer.data(), static_cast<size_t>(in.gcount()));
    }
    // Reaching the end sets only eof and fail; bad means a read error, and a digest of half a file
    // must not pass for the whole.
    if (in.bad()) return std::nullopt;
    return digest.FinishHex();
}

}  // namespace platform
