/*
 * Tests a name against a series of refusals and returns the first reason that applies.
 */
#include "engine/net/PathSegment.h"

namespace engine {

std::string CheckPathSegment(std::string_view name) {
    if (name.empty())
        return "the name is empty";
    if (name == "." || name == "..")
        return "the name '" + std::string(name) + "' names a folder, not a file";
    if (name.find('\0') != std::string_view::npos)
        return "the name contains a NUL character";
    if (name.find_first_of("/\\") != std::string_view::npos)
        return "the name '" + std::string(name) + "' contains a path separator";
    // name[0] exists because empty names have already returned. "c:song" is refused below, while
    // "1:2" passes since a digit is no drive letter.
    const bool letter = (name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z');
    if (name.size() >= 2 && letter && name[1] == ':')
        return "the name '" + std::string(name) + "' starts with a drive prefix";
    return {};
}

}  // namespace engine
