/*
 * Turns each life-cycle hook into a line of text in a log the test owns, so that several recorders
 * sharing one log show the order of calls between them.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"

namespace engine_test {

// A component that writes every life-cycle call it receives as "<label>.<Hook>".
class Recorder : public engine::Component {
 public:
  // The log is held by reference and must outlive the engine, whose teardown can still report
  // OnDestroy.
  Recorder(std::vector<std::string>& log, std::string label) : log_(log), label_(std::move(label)) {}
  int value = 0;  // set by templates before Awake

 protected:
  // Includes the value as it is at this moment: 7 set beforehand logs "Awake(7)", too late logs
  // "Awake(0)".
  void Awake() override { Note("Awake(" + std::to_string(value) + ")"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const std::string& hook) { log_.push_back(label_ + "." + hook); }
  std::vector<std::string>& log_;
  std::string label_;
};

}  // namespace engine_test
