/*
 * Splits a message wrapped in a colour tag into plain text and an optional colour.
 * ParseColorMarkup cuts out the name and the body, and NamedColor resolves the name from a table
 * or, after a '#', through HexColor.
 */
#include "core/screens/ColorMarkup.h"

#include <array>
#include <utility>

namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<engine::Color> HexColor(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8)
        return std::nullopt;
    // Starting at 1 leaves alpha opaque when six digits are given. "FF8000" becomes 1, 128/255
    // (about 0.502), 0 and alpha 1.
    std::array<float, 4> channels{1.0f, 1.0f, 1.0f, 1.0f};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        const int high = HexDigit(hex[2 * i]);
        const int low = HexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return engine::Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<engine::Color> NamedColor(std::string_view name) {
    if (!name.empty() && name.front() == '#')
        return HexColor(name.substr(1));
    static constexpr std::pair<std::string_view, engine::Color> kNames[] = {
        {"white", {1.0f, 1.0f, 1.0f}},      {"black", {0.0f, 0.0f, 0.0f}}, {"red", {1.0f, 0.0f, 0.0f}},
        {"lime", {0.0f, 1.0f, 0.0f}},       {"green", {0.0f, 0.5f, 0.0f}}, {"blue", {0.0f, 0.0f, 1.0f}},
        {"yellow", {1.0f, 0.922f, 0.016f}}, {"cyan", {0.0f, 1.0f, 1.0f}},  {"magenta", {1.0f, 0.0f, 1.0f}},
        {"orange", {1.0f, 0.647f, 0.0f}},   {"grey", {0.5f, 0.5f, 0.5f}},  {"gray", {0.5f, 0.5f, 0.5f}},
        {"purple", {0.5f, 0.0f, 0.5f}},
    };
    // The match is exact and case-sensitive, so "Red" finds nothing.
    for (const auto& [known, color] : kNames)
        if (known == name)
            return color;
    return std::nullopt;
}

ColorMarkup ParseColorMarkup(std::string_view markup) {
    if (!markup.starts_with(kOpen))
        return {std::string(markup), std::nullopt};
    const size_t nameEnd = markup.find('>', kOpen.size());
    // A tag that is never closed by '>' is not markup, and the whole string stays as text.
    if (nameEnd == std::string_view::npos)
        return {std::string(markup), std::nullopt};
    const std::string_view name = markup.substr(kOpen.size(), nameEnd - kOpen.size());
    std::string_view body = markup.substr(nameEnd + 1);
    // The closing tag is optional: "<color=red>Hi" and "<color=red>Hi</color>" both give "Hi".
    if (body.ends_with(kClose))
        body.remove_suffix(kClose.size());
    // An unknown colour name still loses its tags; the text comes back with no colour.
    return {std::string(body), NamedColor(name)};
}
