#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// What the device says about itself. The platform layer installs the sources at start; with none
// installed the answers are empty, which callers treat as "unknown".
class DeviceInfo {
public:
    // The user's preferred locales, most preferred first, as POSIX names or language tags
    // ("pt_BR.UTF-8", "de-CH").
    static std::vector<std::string> GetPreferredLocales();

    static void SetPreferredLocalesSource(std::function<std::vector<std::string>()> source);
};

}  // namespace engine
