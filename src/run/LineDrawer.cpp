/*
 * Turns pointer input into a road for the ball: a press creates a line from the skin's template,
 * each frame feeds it one candidate point, and a release or leaving `cell` finishes it. Update
 * drives BeginDraw, Draw and EndDraw, and Reset removes the line whenever GameManager::isStart is
 * false. The stroke's state is `currentLine`, `isDraw` and the camera frame in `stroke_`, which
 * BeginDraw must capture before Draw converts heights. ScreenPointFor runs that conversion
 * backwards.
 */
#include "run/LineDrawer.h"

#include <algorithm>

#include "foundation/PrefKeys.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/UiSystem.h"
#include "run/GameManager.h"
#include "run/SavedSkin.h"

namespace inkroll {

void LineDrawer::Start() {
  cam = engine::Camera::main(engine());
  cantDrawOverLayerIndex = engine().layers().NameToLayer("CantDrawOver");
  if (cantDrawOverLayerIndex < 0) {
    engine::Log::Error("RUN", "no layer is named \"CantDrawOver\"; finished lines keep their layer");
  }
  // The emptiness test must precede the lookup: SavedSkin::Read falls back to index 0, which needs
  // at least one template.
  const GameManager* run = GameManager::Instance(engine());
  if (run == nullptr || run->LineList.empty()) {
    engine::Log::Error("RUN", "the map has no line templates; strokes draw nothing");
    return;
  }
  const auto& templates = run->LineList;
  lineTemplate =
      templates[static_cast<std::size_t>(SavedSkin::Read(engine(), PrefKeys::LineSkin, templates.size()))];
}

void LineDrawer::Update() {
  if (!GameManager::isStart) {
    Reset();
    return;
  }
  // The order lets a press place its first point in the same frame and a release add its last
  // point before the stroke closes.
  const engine::Input& input = engine().input();
  if (input.GetMouseButtonDown() && CanBeginAt(input.mousePosition())) BeginDraw();
  if (isDraw) Draw();
  if (input.GetMouseButtonUp()) EndDraw();
}

bool LineDrawer::CanBeginAt(engine::Vec2 screen) const {
  if (const engine::RectTransform* area = cell.Get(); area != nullptr && !area->ContainsScreenPoint(screen))
    return false;
  engine::UiSystem* ui = engine::UiSystem::Find(engine());
  return ui == nullptr || ui->Raycast(engine(), screen) == nullptr;
}

LineDrawer::StrokeFrame LineDrawer::FrameOf(const engine::Camera& camera) {
  return {camera.transform().position().y, camera.pixelsPerUnit(), camera.orthographicSize};
}

bool LineDrawer::CurrentFrame(StrokeFrame& frame) const {
  if (isDraw && LiveLine() != nullptr) {
    frame = stroke_;
    return true;
  }
  const engine::Camera* camera = cam.Get();
  if (camera == nullptr) return false;
  frame = FrameOf(*camera);
  return true;
}

// Inverse of Draw's height mapping. With camera y 0, size 5, 100 pixels per unit and a
// 1000-pixel-high screen, a line point at y 7.3 needs the finger at world y 1, so pixel 600. The
// floor is not considered: a point below `lowestRoadY` still gets a pixel, but drawing there
// yields the floor height.
bool LineDrawer::ScreenPointFor(engine::Vec2 linePoint, engine::Vec2& screen) const {
  const engine::Camera* camera = cam.Get();
  StrokeFrame frame;
  if (camera == nullptr || !CurrentFrame(frame)) return false;
  const float fingerY = FingerY(linePoint.y, frame.orthographicSize);
  screen = {camera->WorldToScreenPoint({linePoint.x, 0.0f, 0.0f}).x,
            (fingerY - frame.y) * frame.pixelsPerUnit + static_cast<float>(engine().screen().height) * 0.5f};
  return true;
}

void LineDrawer::BeginDraw() {
  // Must run before `currentLine` is overwritten, or the previous line would stay active with
  // nothing referring to it.
  Reset();
  strokeCounted_ = false;
  if (const engine::Camera* camera = cam.Get()) stroke_ = FrameOf(*camera);
  if (lineTemplate) {
    engine::GameObject& line = engine().Instantiate(*lineTemplate, &transform());
    currentLine = line.GetComponent<TrailLine>();
    if (TrailLine* trail = currentLine.Get()) {
      trail->pointsMinDistance = linePointsMinDistance;
      trail->SetLineWidth(lineWidth);
    } else {
      engine::Log::Error("RUN", "line template \"" + lineTemplate->name + "\" has no TrailLine");
      engine().Destroy(line);
    }
  }
  isDraw = true;
  ShowMarker(true);
}

void LineDrawer::Draw() {
  const engine::Vec2 pointer = engine().input().mousePosition();
  if (const engine::RectTransform* area = cell.Get();
      area != nullptr && !area->ContainsScreenPoint(pointer)) {
    EndDraw();
    return;
  }
  const engine::Camera* camera = cam.Get();
  if (camera == nullptr) return;
  const engine::Vec3 w = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f});
  // The finger's height as the stroke's first frame saw it.
  const float strokeY =
      (pointer.y - static_cast<float>(engine().screen().height) * 0.5f) / stroke_.pixelsPerUnit + stroke_.y;
  // The floor applies after the stretch, so it limits the road and not the finger: with size 5, a
  // finger at -3 gives -1.9, which a floor of -1 raises to -1.
  const float y = std::max(LineY(strokeY, stroke_.orthographicSize), lowestRoadY);
  TrailLine* line = LiveLine();
  if (line == nullptr) return;
  line->transform().SetPosition({w.x, y, 0.0f});
  // Keeps the collider's origin at the world origin, so its points are world positions.
  if (engine::EdgeCollider2D* edge = line->edgeCollider.Get())
    edge->transform().SetLocalPosition({-w.x, -y, 0.0f});
  if (engine::Transform* marker = effectTrail.Get()) marker->SetPosition({w.x, w.y, 0.0f});
  if (engine::Transform* aim = aimMark.Get()) aim->SetPosition({w.x, y, 0.0f});
  line->AddPoint(w.x, y);
  // AddPoint ignores points closer than the minimum distance, so the count passes 1 only when a
  // second point is accepted; the flag then stops later frames counting the same stroke again.
  if (!strokeCounted_ && line->pointsCount > 1) {
    ++strokes;
    strokeCounted_ = true;
  }
}

// Can run twice for one stroke, when the pointer leaves `cell` and again at release; the second
// call only repeats the same settings.
void LineDrawer::EndDraw() {
  TrailLine* line = LiveLine();
  if (line == nullptr) return;
  if (line->pointsCount > 1) {
    if (cantDrawOverLayerIndex >= 0) line->gameObject().SetLayer(cantDrawOverLayerIndex);
  } else {
    // A tap, or a stroke that never got a second point, leaves no line.
    engine().Destroy(line->gameObject());
  }
  ShowMarker(false);
  isDraw = false;
}

// EndDraw leaves `currentLine` set after destroying a tap's line, so this test keeps that object
// from being used while its removal is pending.
TrailLine* LineDrawer::LiveLine() const {
  TrailLine* line = currentLine.Get();
  return line != nullptr && !line->gameObject().isDestroying() ? line : nullptr;
}

void LineDrawer::Reset() {
  if (TrailLine* line = LiveLine()) {
    line->gameObject().SetActive(false);
    currentLine.Reset();
  }
  // No road is being drawn now; the finger marker stays where it was until the stroke ends.
  if (engine::Transform* aim = aimMark.Get()) aim->gameObject().SetActive(false);
}

void LineDrawer::ShowMarker(bool shown) {
  if (engine::Transform* marker = effectTrail.Get()) marker->gameObject().SetActive(shown);
  if (engine::Transform* aim = aimMark.Get()) aim->gameObject().SetActive(shown);
}

}  // namespace inkroll
