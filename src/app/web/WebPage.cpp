/*
 * Carries calls from the game to the page's JavaScript: small script functions read the address,
 * the Module hooks and SDL's audio context, and the C++ wrappers turn their ints and strings into
 * bool and std::string.
 */
#include "app/web/WebPage.h"

#include <emscripten.h>

#include <cstdlib>

namespace app::web {
namespace {

// clang-format off
EM_JS(char*, PageQuery, (const char* name), {
  var params = new URLSearchParams(location.search);
  var key = UTF8ToString(name);
  if (!params.has(key)) return 0;
  return stringToNewUTF8(params.get(key) || "");
});

EM_JS(int, PageSavesKept, (), {
  return Module['inkrollSavesKept'] ? 1 : 0;
});

// The page must have set inkrollSyncSaves before this is called; a falsy answer becomes 0, no copy
// started.
EM_JS(int, PageStartSavesSync, (), {
  return Module['inkrollSyncSaves']() ? 1 : 0;
});

EM_JS(void, PageFirstFrame, (), {
  if (Module['inkrollFirstFrame']) Module['inkrollFirstFrame']();
});

EM_JS(void, PageMark, (const char* name), {
  if (typeof performance !== 'undefined' && performance.mark) performance.mark('inkroll:' + UTF8ToString(name));
});

// SDL keeps the audio context of its browser audio in Module.SDL2.
EM_JS(void, PageSuspendSound, (int suspended), {
  var context = Module['SDL2'] && Module['SDL2'].audioContext;
  if (!context) return;
  if (suspended) {
    context.suspend();
  } else {
    context.resume();
  }
});

// Also 0 while SDL has made no audio context yet.
EM_JS(int, PageSoundRunning, (), {
  var context = Module['SDL2'] && Module['SDL2'].audioContext;
  return context && context.state === 'running' ? 1 : 0;
});
// clang-format on

}  // namespace

// "?autoplay" gives an empty string, a missing name nullopt, so a bare name works as a switch. The
// text from stringToNewUTF8 is on the heap and is freed here once copied.
std::optional<std::string> QueryParameter(const std::string& name) {
  char* value = PageQuery(name.c_str());
  if (value == nullptr) return std::nullopt;
  std::string out(value);
  std::free(value);
  return out;
}

bool SavesKept() {
  return PageSavesKept() != 0;
}

bool StartSavesSync() {
  return PageStartSavesSync() != 0;
}

void ReportFirstFrame() {
  PageFirstFrame();
}

void Mark(const char* name) {
  PageMark(name);
}

void SuspendSound(bool suspended) {
  PageSuspendSound(suspended ? 1 : 0);
}

bool SoundRunning() {
  return PageSoundRunning() != 0;
}

}  // namespace app::web
