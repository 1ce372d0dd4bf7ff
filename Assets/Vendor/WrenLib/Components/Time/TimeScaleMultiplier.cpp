/*
 * Keeps the engine's time scale equal to the product of the active factors. Joining or leaving the
 * list, or changing an active factor, recomputes the whole product instead of dividing a factor
 * out, so a factor of 0 can be undone.
 */
#include "Assets/Vendor/WrenLib/Components/Time/TimeScaleMultiplier.hpp"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/Engine.hpp"
#include "engine/core/ResetRegistry.hpp"

namespace com::quillbeam::WrenLib::Components {

namespace {
void checkFactor(float f) {
  // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
  if (!(f >= 0.0f) || !std::isfinite(f))
    throw std::invalid_argument(
        fmt::format("TimeScaleMultiplier: factor must be finite and >= 0, was {0}", f));
}
}  // namespace

Collection::RandomList<std::shared_ptr<TimeScaleMultiplier>>& TimeScaleMultiplier::list() {
  [[maybe_unused]] static const bool joined = ::engine::ResetRegistry::join(&TimeScaleMultiplier::resetAll);
  static Collection::RandomList<std::shared_ptr<TimeScaleMultiplier>> active;
  return active;
}

std::shared_ptr<TimeScaleMultiplier> TimeScaleMultiplier::a(float multiplier, bool active) {
  checkFactor(multiplier);
  std::shared_ptr<TimeScaleMultiplier> m(new TimeScaleMultiplier(multiplier));
  // Must follow the creation of the shared_ptr, because setActive calls shared_from_this.
  m->setActive(active);
  return m;
}

void TimeScaleMultiplier::setActive(bool value) {
  if (_active && !value) {
    _active = false;
    list().Remove(shared_from_this());
    refresh();
  } else if (!_active && value) {
    _active = true;
    list().Add(shared_from_this());
    refresh();
  }
}

void TimeScaleMultiplier::setMultiplier(float multiplier) {
  // Checked before the write, so a refused factor leaves the old one in effect.
  checkFactor(multiplier);
  _multiplier = multiplier;
  if (_active) refresh();
}

void TimeScaleMultiplier::refresh() {
  float product = 1.0f;
  for (const auto& m : list()) product *= m->_multiplier;
  // Large factors can overflow the product; the engine takes finite scales only.
  if (!std::isfinite(product)) product = std::numeric_limits<float>::max();
  if (engine::Engine* e = engine::Engine::current()) e->time().setTimeScale(product);
}

void TimeScaleMultiplier::resetAll() {
  // The flags are cleared along with the list; a multiplier still marked active would ignore a
  // later setActive(true).
  for (const auto& m : list()) m->_active = false;
  list().Clear();
  refresh();
}

}  // namespace com::quillbeam::WrenLib::Components
