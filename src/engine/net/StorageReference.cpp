/*
 * Builds object addresses step by step: Child() checks a name and appends it to a copy, and
 * GetUrl() joins the names to the root.
 */
#include "engine/net/StorageReference.h"

#include "engine/net/PathSegment.h"

namespace engine {

StorageReference StorageReference::FromRoot(std::string_view rootAddress) {
    StorageReference reference;
    while (!rootAddress.empty() && rootAddress.back() == '/') rootAddress.remove_suffix(1);
    reference.root_ = std::string(rootAddress);
    // An address made only of slashes is trimmed to nothing and gets this error too.
    if (reference.root_.empty())
        reference.error_ = "the store has no address";
    return reference;
}

StorageReference StorageReference::Child(std::string_view name) const {
    StorageReference child = *this;
    // The copy keeps the first error, so a chain of Child() calls can be checked once at its end.
    if (!IsValid())
        return child;
    if (std::string why = CheckPathSegment(name); !why.empty()) {
        child.error_ = "refused object name: " + why;
        return child;
    }
    // The name is stored raw; escaping it here would make GetUrl() escape it twice, turning "%20"
    // into "%2520".
    child.path_.emplace_back(name);
    return child;
}

std::string StorageReference::GetUrl() const {
    std::string url = root_;
    for (const std::string& name : path_) url += "/" + EscapeUrlSegment(name);
    return url;
}

std::string EscapeUrlSegment(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // Unsigned, so the shift below gives an index from 0 to 15; a space, 0x20, becomes "%20".
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                                byte == '~';
        if (unreserved) {
            escaped += c;
        } else {
            escaped += '%';
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0xF];
        }
    }
    return escaped;
}

}  // namespace engine
