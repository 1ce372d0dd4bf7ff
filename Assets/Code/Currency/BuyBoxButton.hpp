#pragma once

// BuyBoxButton: the lottery box button in the menu. It shows the coloured, glittering box while a box
// is affordable (coins at least the price, or a free box) and the gray, rotating box otherwise.
// BuySupriseBoxBinding: the children of the surprise box offer, driven by the offer screen.

#include <cstdint>
#include <memory>
#include <vector>

#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/FunTweenManager.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Currency {

class BuyBoxButton : public engine::Component {
 public:
  using Animation = engine::Handle<com::quillbeam::WrenLib::Tween::fun_tween::FunTweenManager>;

  Animation grayBoxRotateAnimation;
  std::vector<Animation> enabledBoxAnimations;
  engine::Handle<engine::ParticleSystem> glitter;
  engine::Handle<engine::SceneObject> colorBox, grayBox;
  engine::Handle<engine::Text> freeText;

  void fields(engine::FieldVisitor& v) override {
    v.field("grayBoxRotateAnimation", grayBoxRotateAnimation);
    v.field("enabledBoxAnimations", enabledBoxAnimations);
    v.field("glitter", glitter);
    v.field("colorBox", colorBox);
    v.field("grayBox", grayBox);
    v.field("freeText", freeText);
  }

  class Init {
   public:
    Init(engine::Handle<BuyBoxButton> backing,
         std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<std::int32_t>> coins,
         std::int32_t lotteryBoxPrice,
         std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<std::int32_t>> freeBoxes);
    ~Init() { tracker.Dispose(); }
    Init(const Init&) = delete;
    Init& operator=(const Init&) = delete;

    const engine::Handle<engine::Transform> transform;
    // Clicks on the button's object.
    const std::shared_ptr<
        com::quillbeam::WrenLib::Reactive::IRxObservable<com::quillbeam::WrenLib::Functional::Unit>>
        uiClick;
    // Whether the button shows on the current screen; set by the screens.
    const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<bool>> isActive;

   private:
    void apply(bool active, std::int32_t coins, std::int32_t freeBoxes);

    engine::Handle<BuyBoxButton> backing;
    std::int32_t price;
    com::quillbeam::WrenLib::Functional::DisposableTracker tracker;
  };
};

class BuySupriseBoxBinding : public engine::Component {
 public:
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> buyBoxButton, closeButton;
  engine::Handle<engine::SceneObject> boxSceneObject, delayStuff;
  engine::Handle<engine::ParticleSystem> glitterParticleSystem;
  engine::Handle<engine::Text> boxPriceText;

  void fields(engine::FieldVisitor& v) override {
    v.field("buyBoxButton", buyBoxButton);
    v.field("closeButton", closeButton);
    v.field("boxSceneObject", boxSceneObject);
    v.field("delayStuff", delayStuff);
    v.field("glitterParticleSystem", glitterParticleSystem);
    v.field("boxPriceText", boxPriceText);
  }
};

// A template with a BuyBoxButton at its root.
using BuyBoxButtonPrefab = engine::Handle<engine::Template>;

}  // namespace Assets::Code::Currency
