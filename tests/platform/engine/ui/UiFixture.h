#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engine/core/AppPaths.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/harness/HeadlessRunner.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/InstallUi.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiSystem.h"

namespace ui_test {

// The assets the build copied (fonts): $INKROLL_ASSETS, else the build tree's assets
// folder beside the tests folder that holds this executable.
inline std::filesystem::path AssetsDir() {
  if (const char* assets = std::getenv("INKROLL_ASSETS")) return assets;
  std::error_code ec;
  const auto exe = std::filesystem::canonical("/proc/self/exe", ec);
  return ec ? std::filesystem::path("assets") : exe.parent_path().parent_path() / "assets";
}

inline engine::AppPaths TestPaths() {
  engine::AppPaths paths;
  paths.assets = AssetsDir();
  paths.saveDir = std::filesystem::temp_directory_path();
  return paths;
}

// The source tree's root, as the shared test main sets it (a path built from __FILE__ would
// be relative to the build folder when the compiler cache rewrites paths).
inline std::filesystem::path SourceDir() {
  const char* dir = std::getenv("INKROLL_SOURCE_DIR");
  return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::current_path();
}

// An engine with the UI installed (not drawn) and one root canvas on a screen of the
// given size.
struct UiWorld {
  engine::Engine engine;
  engine::HeadlessRunner runner{engine};
  engine::UiSystem* ui = nullptr;
  engine::GameObject* canvas = nullptr;

  explicit UiWorld(int width = 1080, int height = 1920) {
    engine.screen() = {width, height};
    ui = &engine::InstallUi(engine, TestPaths());
    canvas = &engine.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }

  void SetScreen(int width, int height) {
    engine.screen() = {width, height};
    runner.Step();
  }

  // A child element: anchors, anchored position and size, under `parent` (the canvas
  // when null).
  engine::RectTransform& Element(const std::string& name, engine::Vec2 anchoredPosition, engine::Vec2 size,
                                 engine::Vec2 anchorMin = {0.5f, 0.5f}, engine::Vec2 anchorMax = {0.5f, 0.5f},
                                 engine::GameObject* parent = nullptr) {
    auto& object = engine.CreateObject(name, &(parent != nullptr ? *parent : *canvas).transform());
    auto& rt = engine::RectTransform::Of(object);
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(anchoredPosition);
    return rt;
  }
};

}  // namespace ui_test
