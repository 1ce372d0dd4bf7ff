// WorldButton: one world's button on the world select screen: its name and art, a lock (or play) icon,
// the lock effects and caption of a locked world, and the countdown of a timed unlock. Open worlds bob up
// and down, each button out of step with its neighbours.
//
// WorldButton::Init styles a cloned button from the world's data and follows the world's state: it
// refreshes when enabled and, while the button is active, once every second of real time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Models/Clock.hpp"
#include "Assets/Code/Models/WorldModel.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code {

class WorldButton : public engine::Component {
 public:
  engine::Handle<engine::Text> label;
  engine::Handle<engine::Text> unlockLabel;
  engine::Handle<engine::Image> background;  // its clicks are the button's clicks
  engine::Handle<engine::Image> lockImage;
  engine::Handle<engine::SceneObject> effects;
  engine::Handle<engine::RectTransform> innerElement;
  engine::Handle<engine::SceneObject> timer;
  engine::Handle<engine::Image> clockBack;
  engine::Handle<engine::Text> timeText;
  engine::Handle<engine::Graphic> mask;  // optional: the stencil mask over the picture area
  float maskScaleX = 30;

  // Called when the button's object is enabled or disabled.
  std::vector<Act<>> onEnableActions;
  std::vector<Act<>> onDisableActions;

  // The countdown of `secondsLeft` (rounded up to whole seconds): "1 d", "2 h", "7:05".
  static std::string countdownText(double secondsLeft);

  // The bounce of `innerElement`: local y from its start up to +50 and back, one way per second.
  struct Bounce {
    bool playing = false;
    float time = 0;    // seconds into the two-second cycle
    float startY = 0;  // the element's local y at rest
    bool hasStart = false;
  };
  Bounce bounce;
  void rewindBounce();
  void playBounceFrom(float cycleFraction);

  void onEnable() override;
  void onDisable() override;
  void update() override;
  void fields(engine::FieldVisitor& v) override;

  class Init {
   public:
    // `worldNumber`: the button's 1-based position among the worlds (the mask's stencil value).
    Init(WorldButton& backing, std::shared_ptr<Models::WorldModel> world, int worldNumber,
         std::shared_ptr<const Models::GameClock> gameClock = Models::GameClock::engine());
    Init(const Init&) = delete;
    Init& operator=(const Init&) = delete;
    ~Init();

    std::shared_ptr<
        com::quillbeam::WrenLib::Reactive::IRxObservable<com::quillbeam::WrenLib::Functional::Unit>>
    onClick() const {
      return onClick_;
    }
    // Re-reads the world's state and shows it.
    void refreshSceneObjects();
    // Once a second while active: a changed timed state refreshes; a running countdown is written.
    void tick();
    bool activeTimer() const { return activeTimer_; }

    const engine::Handle<WorldButton> backing;
    const std::shared_ptr<Models::WorldModel> world;
    const int worldNumber;

   private:
    void enabled();
    bool open() const;
    std::shared_ptr<const Models::GameClock> gameClock_;
    std::shared_ptr<
        com::quillbeam::WrenLib::Reactive::IRxObservable<com::quillbeam::WrenLib::Functional::Unit>>
        onClick_;
    bool activeTimer_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  };

 private:
  friend class Init;
  Act<> tick_;
  float tickClock_ = 0;
};

}  // namespace Assets::Code
