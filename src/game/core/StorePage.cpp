/*
 * Opens the game's store page, looking its address up on each call so a changed setting needs no
 * restart.
 */
#include "core/StorePage.h"

#include "engine/device/UrlOpener.h"
#include "engine/prefs/PlayerPrefs.h"

namespace store_page {

std::string GetAddress() {
    return engine::PlayerPrefs::GetString(kAddressKey, kDefaultAddress);
}

bool Open() {
    return engine::UrlOpener::Open(GetAddress());
}

}  // namespace store_page
