#pragma once

#include <optional>
#include <string>

namespace app::web {

// What the browser build asks of the page that loads it (web/index.html, web/inkroll.js).

// A parameter of the page's address: "?autoplay&level=12" gives "" for autoplay and "12"
// for level; nullopt for one that is absent.
std::optional<std::string> QueryParameter(const std::string& name);
// Whether the saves folder is kept in the browser's storage (IndexedDB): false when the
// browser refused it (a private window, no quota), and the game then plays in memory.
bool SavesKept();
// Starts copying the saves folder to IndexedDB, unless a copy is still under way; false
// when one was (the caller asks again later).
bool StartSavesSync();
// Tells the page that the game has started (its own progress bar goes).
void ReportStarted();

}  // namespace app::web
