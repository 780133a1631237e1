#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Template.h"
#include "platform/engine/core/Transform.h"

namespace inkroll {

// The warning of a turning obstacle (a saw, a windmill), carried by its template: the
// spawner gives a turning obstacle no tip of its own, and without one it came into view
// less than a second before the ball met it, too late for any hand to draw around it. So
// while it lies more than kDropDistance ahead of the ball, a small picture of it waits at
// the screen's right edge, level with it, growing steadily from kFarScale to kNearScale as
// the ball comes close: "a saw is coming at this height, this soon".
//
// The picture is a copy of `look` under the spawner's tips panel, made when the obstacle
// first starts; it hides while the obstacle is inactive (parked far behind the ball) and
// goes for good once the ball is within kDropDistance. Unlike an ordinary obstacle, a
// turning one placed within the finish's margin is not removed: it stays deadly up to the
// flag, so it is announced up to the flag as well; only one beyond kBeyondFinish past the
// finish, which the ball never reaches, is never announced.
class TurningTip : public engine::Component {
 public:
  // The picture goes once the obstacle is this close ahead of the ball (as a tip does).
  static constexpr float kDropDistance = 4.0f;
  // A turning obstacle whose centre lies further than this past the finish is out of the
  // ball's reach (half a windmill's blade, 0.7, and the ball's radius, 0.25).
  static constexpr float kBeyondFinish = 1.0f;
  // Scale kFarScale at kFarDistance ahead and beyond, kNearScale at kDropDistance.
  static constexpr float kFarDistance = 29.0f;
  static constexpr float kFarScale = 0.7f;
  static constexpr float kNearScale = 1.5f;
  // Canvas units between the picture's centre and the canvas's right edge.
  static constexpr float kInset = 50.0f;

  engine::TemplateRef look;             // the picture, a UI element (set in the template)
  engine::Ref<engine::Transform> tips;  // the copy of `look` shown for this obstacle
  bool isShow = true;                   // the picture is tracked; once false it stays false

  // The picture's scale for an obstacle d units ahead of the ball.
  static float ScaleFor(float d);
  // How far ahead an obstacle is whose picture shows at `scale` (the inverse of ScaleFor
  // between kDropDistance and kFarDistance).
  static float DistanceFor(float scale);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // The picture is this obstacle's own: it goes with it.
  void OnDestroy() override;

 private:
  void Place();
  void Drop();
  void ShowTip(bool show);
};

}  // namespace inkroll
