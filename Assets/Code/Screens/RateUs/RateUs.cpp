#include "Assets/Code/Screens/RateUs/RateUs.hpp"

#include <cmath>
#include <exception>

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code::Screens::RateUs {

namespace W = com::quillbeam::WrenLib;
using W::Data::Duration;

namespace {
// The layer the UI cameras draw.
constexpr int uiLayer = 5;

[[maybe_unused]] const bool registered = [] {
  engine::registerComponentType<RateUs>("RateUs");
  engine::registerComponentType<MascotWithSkeletonAnimation>("MascotWithSkeletonAnimation");
  return true;
}();

void moveToLayer(engine::SceneObject& o, int layer) {
  o.setLayer(layer);
  for (auto* t : o.getComponentsInChildren<engine::Transform>(true)) t->sceneObject().setLayer(layer);
}
}  // namespace

double RateUs::now() const {
  if (realtime) return realtime();
  if (auto* e = engine::Engine::current()) return e->time().realtimeSinceStartupAsDouble();
  return 0;
}

void RateUs::init(const Mascot* mascot) {
  if (mascot && mascotPosSmall.get()) {
    auto* clone = engine::instantiate(const_cast<Mascot&>(*mascot), mascotPosSmall.get());
    mascot_ = engine::Handle<Mascot>(clone);
  }
  initialise();
}

void RateUs::initialise() {
  if (inited_) return;
  inited_ = true;
  auto store = storage ? storage : W::Data::PrefVal<>::player();
  totalTime_ = store->duration(TOTAL_TIME, Duration::zero);
  completed_ = store->boolean(RATE_US_COMPLETED, false);
  beginTime_ = totalTime_->value();
  if (auto* m = mascot_.get()) {
    moveToLayer(m->sceneObject(), uiLayer);
    m->setActive(false);
  }
}

void RateUs::start() {
  initialise();
  ticking_ = true;
  nextSave_ = now() + saveIntervalSeconds;
}

void RateUs::update() {
  if (!ticking_) return;
  const double t = now();
  if (t < nextSave_) return;
  while (nextSave_ <= t) nextSave_ += saveIntervalSeconds;
  totalTime_->setValue(getTotalPlayTime());
}

Duration RateUs::getTotalPlayTime() const {
  const double played = gameClock ? gameClock->secondsSinceStartup() : 0;
  const auto millis = static_cast<std::int64_t>(std::llround(played * 1000.0));
  return Duration(static_cast<std::int32_t>(beginTime_.millis() + millis));
}

void RateUs::show(bool forceShow) {
  auto& logger = log ? *log : *W::Logger::Log::d();
  try {
    initialise();
    if (!cfgLoaded_) {
      W::Logger::ILogExts::debug(logger, fmt::format("{0}#{1}({2}={3}) ", "RateUs", "show", "forceShow",
                                                     forceShow ? "True" : "False") +
                                             "returning because config is not loaded yet.");
      return;
    }
  } catch (const std::exception& e) {
    W::Logger::ILogExts::error(logger, e);
    hide();
  }
}

void RateUs::hide() {
  try {
    initialise();
    if (!isActive_) return;
  } catch (const std::exception& e) {
    W::Logger::ILogExts::error(log ? *log : *W::Logger::Log::d(), e);
  }
}

}  // namespace Assets::Code::Screens::RateUs
