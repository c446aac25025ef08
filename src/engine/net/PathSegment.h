#pragma once
#include <string>
#include <string_view>

namespace engine {

// Names that come from content or the network (a song's folder and file name) become one segment of
// a local path and of a cloud address. A name that could reach outside its folder is refused: empty,
// "." or "..", a NUL, a path separator ('/' or '\'), or a drive prefix ("C:"), so that no name can
// be, or contain, an absolute or parent path on any platform.
//
// Returns why `name` is refused, or the empty string when it is a plain name.
std::string CheckPathSegment(std::string_view name);

inline bool IsPathSegment(std::string_view name) {
    return CheckPathSegment(name).empty();
}

}  // namespace engine
