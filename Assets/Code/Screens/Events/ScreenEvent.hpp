// ScreenEvent: what a screen pushes on the one screen-event stream for the screens part to act on. Events are
// immutable and shared; those without data are single instances, so two pushes push the same object.
#pragma once

#include <memory>
#include <ostream>
#include <string>

namespace Assets::Code::Screens::Events {

class ScreenEvent {
 public:
  virtual ~ScreenEvent() = default;
  virtual std::string text() const = 0;
  friend std::string toString(const ScreenEvent& e) { return e.text(); }
  friend std::ostream& operator<<(std::ostream& o, const ScreenEvent& e) { return o << e.text(); }
};

// What the screen-event stream carries.
using ScreenEventPtr = std::shared_ptr<const ScreenEvent>;

}  // namespace Assets::Code::Screens::Events
