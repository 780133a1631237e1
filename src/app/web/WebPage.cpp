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

EM_JS(int, PageStartSavesSync, (), {
  return Module['inkrollSyncSaves']() ? 1 : 0;
});

EM_JS(void, PageStarted, (), {
  if (Module['inkrollStarted']) Module['inkrollStarted']();
});
// clang-format on

}  // namespace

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

void ReportStarted() {
  PageStarted();
}

}  // namespace app::web
