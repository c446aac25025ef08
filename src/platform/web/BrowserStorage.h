#pragma once

namespace platform::web {

// The data folder lives in the browser's IndexedDB (emscripten's IDBFS, mounted by the page before the
// game starts). Files written there are in memory until this copies them out; the copy runs
// asynchronously on the main thread, and requests made while one runs are folded into the next.
// Callers ask after every change that must outlive the tab: a saved setting, a finished download.
void PersistStorage();

// The folder the page mounts browser storage at.
inline constexpr const char* kDataFolder = "/tarvelle";

}  // namespace platform::web
