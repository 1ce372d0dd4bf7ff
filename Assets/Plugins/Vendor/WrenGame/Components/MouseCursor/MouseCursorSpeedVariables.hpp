#pragma once
// How fast the controller's cursor moves: from the minimum speed, speeding up along `animCurve` over the
// seconds the stick is held, to the maximum. Speeds are in the asset's units (a twentieth of a screen
// height per second).

#include "engine/core/AnimationCurve.hpp"
#include "engine/data/DataAsset.hpp"

namespace com::quillbeam::WrenGame::Components::MouseCursor {

class MouseCursorSpeedVariables : public engine::DataAsset {
 public:
  engine::AnimationCurve animCurve = engine::AnimationCurve::easeInOut(0, 0, 1, 1);
  float minCursorMovementSpeed = 15.0f;
  float maxCursorMovementSpeed = 35.0f;

  void fields(engine::FieldVisitor& v) override {
    v.field("animCurve", animCurve);
    v.field("minCursorMovementSpeed", minCursorMovementSpeed);
    v.field("maxCursorMovementSpeed", maxCursorMovementSpeed);
  }
};

}  // namespace com::quillbeam::WrenGame::Components::MouseCursor
