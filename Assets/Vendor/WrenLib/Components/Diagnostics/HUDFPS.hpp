// HUDFPS: a developer frame-rate meter, "059.9 FPS" in a small window, coloured by the rate (cyan from 60,
// green from 30, yellow from 10, red below). Made by create() for developer code and console commands.
#pragma once

#include <string>

#include "Assets/Vendor/WrenLib/Components/Diagnostics/InfoWindow.hpp"

namespace com::quillbeam::WrenLib::Components {

class HUDFPS final : public InfoWindow {
 public:
  // A new object "HUDFPS" that survives scene loads, carrying the meter.
  static HUDFPS& create();

  HUDFPS() { startRect = {10, 10, 75, 50}; }

  bool updateColor = true;
  bool allowDrag = true;
  engine::Color color{1, 1, 1, 1};

  engine::Rect initialRect() override { return startRect; }
  std::string text() override { return sFPS_; }
  engine::Color updateColorFn() override { return updateColor ? color : engine::Color{1, 1, 1, 1}; }
  bool dragAllowed() override { return allowDrag; }

  void start() override;
  // Shows one measured rate (the subscription to FPS::fps calls it every half second).
  void show(float fps);

  static engine::Color colorFor(float fps);

 private:
  std::string sFPS_;  // always 9 characters once started
};

}  // namespace com::quillbeam::WrenLib::Components
