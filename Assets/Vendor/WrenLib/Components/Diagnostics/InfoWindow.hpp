// InfoWindow: a small draggable developer window with one centred line of coloured text, drawn with the
// engine's immediate-mode GUI. Subclasses say where it starts, what it shows and in which colour.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Color.hpp"
#include "engine/core/Rect.hpp"
#include "engine/ui/ImmediateGui.hpp"

namespace com::quillbeam::WrenLib::Components {

class InfoWindow : public engine::GUIBehaviour {
 public:
  // The window's place and size in screen pixels; follows the window when it is dragged.
  engine::Rect startRect;

  virtual engine::Rect initialRect() = 0;
  virtual std::string text() = 0;
  virtual engine::Color updateColorFn() = 0;
  virtual bool dragAllowed() = 0;

  void awake() override { startRect = initialRect(); }
  void onGUI() override;

 private:
  std::optional<engine::GUIStyle> style_;
};

}  // namespace com::quillbeam::WrenLib::Components
