// Pieces of C++20 that libc++ 13 (Debian's emscripten) lacks, given to every file of the web build.
#pragma once
#ifdef __cplusplus
#include <bit>
#include <type_traits>

// libc++ 13's std::vector has no constexpr constructor, so an object holding one cannot be constinit;
// the game's events (which are) are then initialised at start-up, before main, like any global.
#pragma clang diagnostic ignored "-Wkeyword-macro"
#define constinit

namespace std {

#if !defined(__cpp_lib_bit_cast)
template <class To, class From>
    requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
#endif

}  // namespace std
#endif
