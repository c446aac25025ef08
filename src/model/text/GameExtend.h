#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::ui {
class ScrollRect;
}

// The game's one way of printing countdowns, money and points. Pure functions; the output never
// depends on the process locale (digits are ASCII, the thousands separator is always ",").
// Besides, the two ways the screens put a list view at one of its ends.
class GameExtend {
public:
    // Seconds as hours ":" minutes ":" seconds, each at least two digits: 3725 → "01:02:05",
    // 360000 → "100:00:00". A negative count (a clock that went backwards) shows as "00:00:00".
    static std::string ToDateTime(int32_t time);

    // Seconds as minutes " : " seconds, whole hours dropped: 125 → "02 : 05", 3725 → "02 : 05".
    // A negative count shows as "00 : 00".
    static std::string ToMiniDateTime(int32_t time);
    static std::string ToMiniDateTime(int64_t time);

    // An amount with thousands separators: 1000 → "1,000". Amounts below 10 (negative ones too) are
    // printed plainly.
    static std::string ToMoney(int32_t money);
    // The same from decimal integer text of any length ("+" or "-" allowed, surrounding blanks
    // ignored). Text for an amount below 10 comes back unchanged, and so does text that is not a
    // decimal integer (with a warning in the log).
    static std::string ToMoney(std::string_view money);

    // An abbreviated amount, one truncated decimal: 1250 → "1.2 K", 2000000 → "2.0 M",
    // 1000000 → "1000.0 K"; 1000 and below are printed plainly.
    static std::string ToMiniMoney(int32_t money);
    // The same from decimal text of a 32-bit integer; other text comes back unchanged (with a warning
    // in the log).
    static std::string ToMiniMoney(std::string_view money);

    // The list view at its top (normalized position 0, 1) or its bottom (0, 0).
    static void ScrollToTop(engine::ui::ScrollRect& scrollRect);
    static void ScrollToBottom(engine::ui::ScrollRect& scrollRect);
};
