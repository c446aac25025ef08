#include "platform/net/FileUrl.h"

#include "engine/net/StorageReference.h"

namespace platform {

std::string MakeFileUrl(const std::filesystem::path& path) {
    std::string url = "file://";
    for (const auto& part : path.lexically_normal()) {
        const std::string name = part.string();
        if (name == "/" || name.empty())
            continue;
        url += "/" + engine::EscapeUrlSegment(name);
    }
    return url == "file://" ? "file:///" : url;
}

}  // namespace platform
