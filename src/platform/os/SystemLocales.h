#pragma once
#include <string>
#include <vector>

namespace platform {

// The user's preferred locales, most preferred first: the locale environment (LANGUAGE's list, then
// LC_ALL, LC_MESSAGES and LANG, as the C library ranks them), then what SDL reports from the system.
// "C" and "POSIX" are left out. Duplicates are kept in first position only.
std::vector<std::string> GetSystemLocales();

}  // namespace platform
