#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The address of one object in the cloud file store: the store's root (the bucket address, an
// http, https or file URL) and the names of its children, one path segment each. Each child name is
// checked (CheckPathSegment) and escaped, so no name can change which object the address names; a
// reference with a refused name is invalid and says why. A plain value, safe to copy across threads.
class StorageReference {
public:
    StorageReference() = default;
    // The root; a trailing '/' is dropped. An empty address gives an invalid reference.
    static StorageReference FromRoot(std::string_view rootAddress);

    // This reference's child `name`; invalid if this one is, or if the name is refused.
    StorageReference Child(std::string_view name) const;

    bool IsValid() const { return error_.empty() && !root_.empty(); }
    // Why the reference is invalid; empty when it is valid.
    const std::string& GetError() const { return error_; }

    const std::string& GetRoot() const { return root_; }
    // The names below the root, unescaped.
    const std::vector<std::string>& GetPath() const { return path_; }
    // The last child name, or empty at the root.
    std::string GetName() const { return path_.empty() ? std::string() : path_.back(); }
    // The full address: root, then "/" and each escaped child name.
    std::string GetUrl() const;

private:
    std::string root_;
    std::vector<std::string> path_;
    std::string error_;
};

// `text` with every byte outside the unreserved URL characters written as %XX.
std::string EscapeUrlSegment(std::string_view text);

}  // namespace engine
