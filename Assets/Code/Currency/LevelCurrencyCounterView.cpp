/*
 * Shows the number of currency items collected in a level. Each value from the collectedCurrency
 * stream sets the text and plays a short pulse on the icon. The pulse is built once in the
 * constructor and replayed, and it exists only when the view has an image.
 */
#include "Assets/Code/Currency/LevelCurrencyCounterView.hpp"

#include <string>

#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerExts.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Assets::Code::Currency {

namespace W = com::quillbeam::WrenLib;
namespace FT = W::Tween::fun_tween;

namespace {
[[maybe_unused]] const auto& registered =
    engine::registerComponentType<LevelCurrencyCounterView>("LevelCurrencyCounterView");
}

LevelCurrencyCounterView::Init::Init(
    engine::Handle<LevelCurrencyCounterView> backing_,
    std::shared_ptr<W::Reactive::IRxObservable<std::uint32_t>> collectedCurrency,
    std::shared_ptr<engine::Sprite> currencySprite)
    : backing(std::move(backing_)) {
  LevelCurrencyCounterView& view = *backing;
  // Placed by its anchors in its parent as it is now (a counter made after the screen was laid out).
  if (auto* r = dynamic_cast<engine::RectTransform*>(&view.transform()))
    r->setAnchoredPosition(r->anchoredPosition());
  if (view._image) {
    view._image->setSprite(std::move(currencySprite));
    view._image->setPreserveAspect(true);
    auto& t = view._image->sceneObject().transform();
    // Grows the icon to a scale of 1.2 in 0.1 s and back again. The peak is absolute, not a
    // multiple of the icon's own scale.
    pulse = FT::TweenManagerExts::managed(
        FT::Tweener<>::tweenScale(engine::Handle<engine::Transform>(t), t.localScale(),
                                  engine::Vector3::one() * 1.2f, FT::Eases::quadIn, 0.1f),
        FT::TweenManager::Loop::singleYoYo(), FT::TweenTime::OnUpdate);
  }
  collectedCurrency->subscribe(tracker, [this](const std::uint32_t& count) {
    if (!backing) return;
    if (backing->_count) backing->_count->setText(std::to_string(count));
    if (pulse) pulse->play();
  });
}

void LevelCurrencyCounterView::Init::Dispose() {
  // The destructor calls this too, so after an explicit Dispose the second call must do nothing.
  if (disposed_) return;
  disposed_ = true;
  // Ended before the pulse, because the callback uses both this object and the pulse.
  tracker.Dispose();
  if (pulse) pulse->Dispose();
  if (auto* v = backing.get()) v->sceneObject().destroy();
}

}  // namespace Assets::Code::Currency
