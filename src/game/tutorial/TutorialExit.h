#pragma once

// The ways out of the tutorial scene. Each clears the tutorial flag first (the home screen offers
// the tutorial no more) and restores the time scale, so a skip from the pause panel leaves nothing
// stopped behind it.
namespace tutorial {

// Clears the flag; the home scene loads at once.
void SkipNow();
// Clears the flag, logs the analytics event `eventName` and loads the home scene in the background
// (through the session's loading popup).
void LeaveToHome(const char* eventName);
// Clears the flag.
void ClearTutorialFlag();
// Whether the scene is on its way home (a pause then would stop the time of the next scene);
// the tutorial's start resets it.
bool IsLeaving();
void ResetLeaving();

}  // namespace tutorial
