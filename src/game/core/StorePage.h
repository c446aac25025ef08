#pragma once
#include <string>
#include <string_view>

// The game's page in the store, where the rating prompts send the player. The address is a stored
// setting (a build or the player may point it elsewhere), with a default that names no real host.
namespace store_page {

inline constexpr std::string_view kAddressKey = "storepageaddress";  // string
inline constexpr std::string_view kDefaultAddress = "https://tarvelle.invalid/store";

// The stored address, or the default when none is stored.
std::string GetAddress();

// Opens the stored address with the system's opener; false (logged) when it could not be opened,
// including when the stored text is not an http or https address.
bool Open();

}  // namespace store_page
