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
// Tells the page that the game has drawn its first frame (the page's own progress bar goes,
// and the page notes the time: the benchmark's time to the first frame).
void ReportFirstFrame();
// Notes a moment of the start-up on the page's timeline (performance.mark("inkroll:" +
// name)), where the benchmark reads where the time to the first frame goes.
void Mark(const char* name);
// Suspends the browser's audio context of the game's sound, or resumes it.
void SuspendSound(bool suspended);
// Whether the browser's audio context of the game's sound is running (false before the
// first touch, while the tab is hidden, and with no sound device).
bool SoundRunning();

}  // namespace app::web
