// TimeScaleMultiplier: one factor of the engine's time scale. The engine's time scale is always the
// product of the factors of all active multipliers (1 when none is active), so switching one off restores
// exactly what the others ask for, whatever order their owners switch in. Nobody writes the time scale
// directly. Main thread only.
//
// Active multipliers are held by the process-wide list, so one stays in effect until it is made inactive,
// even when its owner has dropped it.
#pragma once

#include <memory>

#include "Assets/Vendor/WrenLib/Collection/RandomList.hpp"

namespace com::quillbeam::WrenLib::Components {

class TimeScaleMultiplier final : public std::enable_shared_from_this<TimeScaleMultiplier> {
 public:
  // A new multiplier with the factor, made inactive and then given `active` (an active one takes effect at
  // once). Factors must be finite and >= 0 (std::invalid_argument otherwise).
  static std::shared_ptr<TimeScaleMultiplier> a(float multiplier, bool active);

  bool active() const { return _active; }
  // Joins or leaves the active list and recomputes the time scale; setting the current value does nothing.
  void setActive(bool value);
  // Sets the factor; recomputes the time scale when active.
  void setMultiplier(float multiplier);
  float multiplier() const { return _multiplier; }

  // Writes the product of the active factors as the current engine's time scale (1 with none active).
  static void refresh();
  // The active multipliers.
  static const Collection::RandomList<std::shared_ptr<TimeScaleMultiplier>>& activeList() { return list(); }
  // Deactivates every multiplier (between tests).
  static void resetAll();

 private:
  explicit TimeScaleMultiplier(float multiplier) : _multiplier(multiplier) {}
  static Collection::RandomList<std::shared_ptr<TimeScaleMultiplier>>& list();

  float _multiplier;
  bool _active = false;
};

}  // namespace com::quillbeam::WrenLib::Components
