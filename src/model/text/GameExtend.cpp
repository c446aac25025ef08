/*
 * Formats times and amounts as text using integer arithmetic and std::to_chars, so neither
 * rounding nor the locale affects the output. The text overloads first go through ParseInteger,
 * which checks the characters and splits off the sign. Input they can't read is logged and
 * returned unchanged, so a screen still shows something.
 */
#include "text/GameExtend.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include "engine/Log.h"

namespace {

template <class Int>
std::string Decimal(Int value) {
    // The longest 64-bit value, sign included, takes 20 characters, so 24 always suffice. to_chars
    // writes no terminator, hence the end pointer below.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// At least two digits: 5 → "05". Callers pass values of 0 and more.
template <class Int>
std::string TwoDigits(Int value) {
    return value <= 9 ? "0" + Decimal(value) : Decimal(value);
}

// "1234567" → "1,234,567" (digits only, no sign).
std::string GroupThousands(std::string_view digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: for "1234567" at i = 1
        // (six left) and i = 4 (three left). The i > 0 test keeps "123456" from starting with a
        // comma.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

std::string_view TrimBlanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// A template so that 64-bit times are not narrowed before the hours are dropped.
template <class Int>
std::string MiniDateTime(Int time) {
    if (time < 0)
        time = 0;
    const Int minutes = (time % 3600) / 60;
    const Int seconds = time % 60;
    return TwoDigits(minutes) + " : " + TwoDigits(seconds);
}

// Decimal integer text split into its sign and its digits without leading zeros ("0" for zero).
struct ParsedInteger {
    bool negative = false;
    std::string_view digits;
};

// "-007" gives negative with digits "7", and "-0" counts as plain zero. A lone sign, or a blank
// between sign and digits, is refused. The digits are a view into the caller's text and must not
// outlive it.
std::optional<ParsedInteger> ParseInteger(std::string_view text) {
    text = TrimBlanks(text);
    ParsedInteger parsed;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        parsed.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9')
            return std::nullopt;
    while (text.size() > 1 && text.front() == '0') text.remove_prefix(1);
    if (text == "0")
        parsed.negative = false;
    parsed.digits = text;
    return parsed;
}

void WarnUnreadable(std::string_view function, std::string_view text, std::string_view expected) {
    engine::Log::Warning(std::string(function) + ": \"" + std::string(text) + "\" is not " +
                         std::string(expected) + "; shown as it is");
}

}  // namespace

std::string GameExtend::ToDateTime(int32_t time) {
    if (time < 0)
        time = 0;
    const int32_t hours = time / 3600;
    const int32_t minutes = (time % 3600) / 60;
    const int32_t seconds = time % 60;
    return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

std::string GameExtend::ToMiniDateTime(int32_t time) {
    return MiniDateTime(time);
}

std::string GameExtend::ToMiniDateTime(int64_t time) {
    return MiniDateTime(time);
}

std::string GameExtend::ToMoney(int32_t money) {
    // This also keeps signs away from GroupThousands, which would turn "-123" into "-,123".
    if (money < 10)
        return Decimal(money);
    return GroupThousands(Decimal(money));
}

std::string GameExtend::ToMoney(std::string_view money) {
    const std::optional<ParsedInteger> parsed = ParseInteger(money);
    if (!parsed) {
        WarnUnreadable("ToMoney", money, "a decimal integer");
        return std::string(money);
    }
    // Leading zeros are already gone from the digits, so "007" counts as below 10 and comes back
    // as written.
    if (parsed->negative || parsed->digits.size() == 1)
        return std::string(money);
    return GroupThousands(parsed->digits);
}

std::string GameExtend::ToMiniMoney(int32_t money) {
    int32_t unit = 0;
    const char* suffix = "";
    if (money > 1'000'000) {
        unit = 1'000'000;
        suffix = " M";
    } else if (money > 1'000) {
        unit = 1'000;
        suffix = " K";
    } else {
        return Decimal(money);
    }
    // For 1250 the unit is 1000: whole 1, rest 250, tenth 100, digit 2.
    const int32_t whole = money / unit;
    const int32_t rest = money % unit;
    const int32_t tenth = unit / 10;
    const int32_t digit = rest > tenth ? rest / tenth : 0;  // truncated; a rest of exactly one tenth gives 0
    return Decimal(whole) + "." + Decimal(digit) + suffix;
}

std::string GameExtend::ToMiniMoney(std::string_view money) {
    const std::optional<ParsedInteger> parsed = ParseInteger(money);
    int64_t value = 0;
    // Ten digits at most fit a 32-bit amount; from_chars then cannot overflow 64 bits.
    if (!parsed || parsed->digits.size() > 10) {
        WarnUnreadable("ToMiniMoney", money, "a 32-bit decimal integer");
        return std::string(money);
    }
    std::from_chars(parsed->digits.data(), parsed->digits.data() + parsed->digits.size(), value);
    if (parsed->negative)
        value = -value;
    // Checked after the sign is applied, since -2147483648 fits 32 bits but 2147483648 does not.
    if (value < INT32_MIN || value > INT32_MAX) {
        WarnUnreadable("ToMiniMoney", money, "a 32-bit decimal integer");
        return std::string(money);
    }
    return ToMiniMoney(static_cast<int32_t>(value));
}
