#pragma once

// LevelCurrencyCounterView: the in-level counter of collected currency; it pulses on every new count.
// Lives for one level run; `Init::Dispose` removes it.

#include <cstdint>
#include <memory>

#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManager.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Currency {

class LevelCurrencyCounterView : public engine::Component {
 public:
  engine::Handle<engine::Text> _count;
  engine::Handle<engine::Image> _image;
  void fields(engine::FieldVisitor& v) override {
    v.field("_count", _count);
    v.field("_image", _image);
  }

  class Init {
   public:
    Init(engine::Handle<LevelCurrencyCounterView> backing,
         std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<std::uint32_t>> collectedCurrency,
         std::shared_ptr<engine::Sprite> currencySprite);
    ~Init() { Dispose(); }
    Init(const Init&) = delete;
    Init& operator=(const Init&) = delete;

    const engine::Handle<LevelCurrencyCounterView> backing;
    // Ends the subscriptions and the pulse and destroys the counter's object (once).
    void Dispose();

   private:
    std::shared_ptr<com::quillbeam::WrenLib::Tween::fun_tween::TweenManager> pulse;
    com::quillbeam::WrenLib::Functional::DisposableTracker tracker;
    bool disposed_ = false;
  };
};

// A template with a LevelCurrencyCounterView at its root.
using LevelCurrencyCounterViewPrefab = engine::Handle<engine::Template>;

}  // namespace Assets::Code::Currency
