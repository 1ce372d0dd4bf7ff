#pragma once

// GemForRewardedAdOfferBinding: a card that offers one free gem for a rewarded video. It flies in along
// an editor-drawn path, turning upright over a darkening tint; watching the video to its end gives the
// gem, and closing the card, tapping the tint or a failed video put it away again.

#include <memory>
#include <string>

#include "Assets/Code/Models/CurrencyModel.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/RewardedAds.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManager.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/path/Vector3PathBehaviour.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Assets::Code::Weapons {

class GemForRewardedAdOfferBinding final : public engine::Component {
 public:
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> watchAdButton, exitButton;
  engine::Handle<com::quillbeam::WrenLib::Tween::fun_tween::Vector3PathBehaviour> path;
  engine::Handle<engine::RectTransform> card;
  engine::Handle<engine::Image> tint;

  void fields(engine::FieldVisitor& v) override {
    v.field("watchAdButton", watchAdButton);
    v.field("exitButton", exitButton);
    v.field("path", path);
    v.field("card", card);
    v.field("tint", tint);
  }

  class Init;
};

class GemForRewardedAdOfferBinding::Init final {
 public:
  struct Gems {
    Models::CurrencyModel* model = nullptr;
    // The gem counter's flying-icon animation for that many gems.
    Act<std::int32_t> flyToCounter;
  };
  // Shows a one-button message ("Close").
  using ShowInfo = Act<const std::string&>;

  Init(GemForRewardedAdOfferBinding& backing, com::quillbeam::WrenGame::AdNetworks::RewardedAds& ads,
       std::string analyticsScreenName, Gems gems, ShowInfo showInfo);
  Init(const Init&) = delete;
  Init& operator=(const Init&) = delete;
  ~Init() { Dispose(); }

  static constexpr const char* noAdText = "No video ad available";

  // Shows the card only when a video is ready for the placement.
  void tryShow();
  void hide() { _isActive->setValue(false); }
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> isActive() const { return _isActive; }
  void Dispose();

 private:
  void watchAd();
  bool adAvailable();

  engine::Handle<GemForRewardedAdOfferBinding> backing;
  com::quillbeam::WrenGame::AdNetworks::RewardedAds& ads;
  const std::string analyticsScreenName;
  Gems gems_;
  ShowInfo showInfo_;
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<bool>> _isActive =
      com::quillbeam::WrenLib::Reactive::RxRef<bool>::a(false);
  std::shared_ptr<com::quillbeam::WrenLib::Tween::fun_tween::TweenManager> timeline;
  // Bumped on every show, so that a hide's end that a new show overtook does not hide the new one.
  std::shared_ptr<int> generation_ = std::make_shared<int>(0);
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Assets::Code::Weapons
