/*
 * Stores a replaceable callback and calls it afresh for each locale request, caching nothing; with
 * no callback set, the list is empty.
 */
#include "engine/device/DeviceInfo.h"

namespace engine {
namespace {
std::function<std::vector<std::string>()>& LocalesSource() {
    static std::function<std::vector<std::string>()> source;
    return source;
}
}  // namespace

std::vector<std::string> DeviceInfo::GetPreferredLocales() {
    return LocalesSource() ? LocalesSource()() : std::vector<std::string>{};
}

void DeviceInfo::SetPreferredLocalesSource(std::function<std::vector<std::string>()> source) {
    LocalesSource() = std::move(source);
}

}  // namespace engine
