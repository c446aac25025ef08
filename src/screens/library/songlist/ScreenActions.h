#pragma once
#include <functional>
#include <string>

#include "core/ScreenNames.h"

// What the song list and the home screen ask of the screens around them: the message dialog, the
// popups, and whether the network can be reached. Each does nothing (logged) while the piece it
// needs is not in the scene, so the screens also run on their own in tests.
namespace songlist {

// The message dialog in white with the single OK button; `onOk` (may be empty) runs on OK.
void Alert(const std::string& message, std::function<void()> onOk = nullptr);
// The dialog with OK and Cancel; `onOk` runs on OK only.
void Confirm(const std::string& message, std::function<void()> onOk);
// The "unlocked" layout with one icon, OK only.
void AlertUnlock(const std::string& message, const std::string& icon, std::function<void()> onOk = nullptr);
// "Need More Life ." with OK and Cancel; OK opens the more-lives popup.
void AlertNeedLife();

// Shows the popup of that name through the panel registry.
void OpenPopup(const std::string& name);

// Whether the network can be reached. By default: the song store's latest reachability check (true
// until one has answered). Tests and tools may install their own answer; nullptr restores the default.
bool HasNetwork();
void SetNetworkCheck(std::function<bool()> check);

inline constexpr const char* kMoreLifePopup = panel::kMoreLife;

}  // namespace songlist
