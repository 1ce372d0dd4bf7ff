// CarSelectScreenORB: a brand car select screen: a fixed row of car buttons, one per car of the world.
// A locked car shows a lock with a coin button and a rewarded-ad button and does not react to taps; an
// unlocked car (or one of the world's free cars) is picked by a tap. No timer, no unlock page, no pages.
// Buttons beyond the world's cars are hidden.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Assets/Code/Screens/Forwarded/CarSelectScreen.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Screens::Forwarded {

class CarButtonORB : public Cars::CarSpritesDisplay {
 public:
  using Click = com::quillbeam::WrenLib::Components::ui::UIClickForwarder;
  engine::Handle<Click> carPart, coinButton, adButton;
  engine::Handle<engine::SceneObject> lockMark;
  engine::Handle<engine::Text> priceText;

  void fields(engine::FieldVisitor& v) override {
    CarSpritesDisplay::fields(v);
    v.field("carPart", carPart);
    v.field("coinButton", coinButton);
    v.field("adButton", adButton);
    v.field("lockMark", lockMark);
    v.field("priceText", priceText);
  }

  // Shows the car, its price and its lock state, and follows the lock state (a free car is always open).
  void init(const CarPtr& car, const Cars::CarMenuLooks& looks, bool alwaysUnlocked, std::int32_t price,
            com::quillbeam::WrenLib::Functional::IDisposableTracker& tracker);
  void showUnlocked(bool unlocked);
  bool unlocked() const { return unlocked_; }

 private:
  bool unlocked_ = false;
  std::optional<engine::Vector2> carPlace_;  // the car part's place as the card's data sets it
};

class CarSelectScreenORB final : public CarSelectParallelCarUnlock {
 public:
  std::vector<engine::Handle<CarButtonORB>> _carButtons;

  void fields(engine::FieldVisitor& v) override {
    CarSelectParallelCarUnlock::fields(v);
    v.field("_carButtons", _carButtons);
  }
  std::shared_ptr<CarSelectScreenBase::Init> createScreen(const CreateArgs& args) override;

  class Init final : public CarSelectParallelCarUnlock::Init {
   public:
    Init(CarSelectScreenORB& backing, const CreateArgs& args);
    engine::Handle<engine::SceneObject> sceneObject() const override;
    bool useBackground() const override { return false; }

    const engine::Handle<CarSelectScreenORB> backing;
  };
};

}  // namespace Assets::Code::Screens::Forwarded
