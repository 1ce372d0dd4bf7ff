#pragma once
// Hooks on the player's hit points and on a revive.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Assets/Plugins/modules/code-events/Events/CodeEvent.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/TimeScale.hpp"
#include "engine/core/FieldVisitor.hpp"

namespace Assets::modules::code_events_vox {

class CarEventOnHpChange : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  virtual void onHpChanged(std::uint32_t newHp) = 0;
};

// Runs its events when the hit points change by an amount within [from, to] (new - previous, signed).
class CarEventOnHpChanged final : public CarEventOnHpChange {
 public:
  code_events::Events::CodeEvents onHpEvents;
  std::int32_t hpChangeFrom = 0;
  std::int32_t hpChangeTo = 0;
  void onHpChanged(std::uint32_t newHp) override;
  void fields(engine::FieldVisitor& v) override;
  // "[{from} to {to}]".
  std::string text() const;

 private:
  // Starts at 0, so the first report counts as a change from 0.
  std::uint32_t lastHp_ = 0;
};

class CarEventOnHpChangeDelayed final : public CarEventOnHpChange {
 public:
  std::vector<engine::Handle<CarEventOnHpChange>> events;
  float delaySeconds = 0;
  com::quillbeam::WrenLib::Concurrent::TimeScale timeScale =
      com::quillbeam::WrenLib::Concurrent::TimeScale::Stage;
  void onHpChanged(std::uint32_t newHp) override;
  void fields(engine::FieldVisitor& v) override;
};

class IOnCarRevive {
 public:
  virtual ~IOnCarRevive() = default;
  virtual void onRevive() = 0;
};

class EventOnCarRevive final : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour,
                               public IOnCarRevive {
 public:
  code_events::Events::CodeEvents onRevived;
  void onRevive() override { code_events::Events::CodeEventExts::invoke(onRevived); }
  void fields(engine::FieldVisitor& v) override { v.field("onRevived", onRevived); }
};

void registerCodeEventsVoxTypes();

}  // namespace Assets::modules::code_events_vox
