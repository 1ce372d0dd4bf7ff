#pragma once
// RevivePopupBinding: the offer to continue a run from the nearest revive point for a rewarded ad. The
// popup (a panel with watch, decline and close buttons over a darkening tint) only shows itself when a
// "Revive" ad is available, waits for the player for as long as it takes, plays the ad, and answers once:
// true to revive, false when the player refused or did not finish the ad. Its animation runs on unscaled
// time, since the run stops game time while the offer is open.

#include <cstdint>
#include <memory>

#include "Assets/Code/Screens/PlayScreen/PlayUISeam.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/RewardedAds.hpp"
#include "Assets/Vendor/WrenLib/Components/WrenComponentBehaviour.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ISubscription.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManager.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"
#include "engine/ui/Image.hpp"

namespace Assets::Code::Screens {

class RevivePopupBinding : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  using Click = com::quillbeam::WrenLib::Components::ui::UIClickForwarder;
  engine::Handle<Click> watchAdButton, declineButton, closeButton;
  engine::Handle<engine::Transform> popupTransform;
  engine::Handle<engine::Image> tint;
  com::quillbeam::WrenLib::Data::Duration popupAnimDuration{1000};

  void fields(engine::FieldVisitor& v) override;

  class Init;
};

// The level run's revive popup.
class RevivePopupBinding::Init final : public PlayUISeam::IRevivePopup {
 public:
  using Ads = com::quillbeam::WrenGame::AdNetworks::RewardedAds;

  // The play screen keeps `ads` alive as long as this popup.
  Init(RevivePopupBinding& backing, Ads& ads);
  ~Init() override;
  Init(const Init&) = delete;
  Init& operator=(const Init&) = delete;

  void setActive(bool active);
  // None when no "Revive" ad is available now (nothing shown); else the popup opens and the future
  // completes exactly once.
  com::quillbeam::WrenLib::Functional::Option<com::quillbeam::WrenLib::Concurrent::Future<bool>> showPopup()
      override;
  // While open: counts as a decline and takes the key.
  bool handleBack() override;
  // The run ended while the popup was open: it hides and never answers.
  void close() override;

  bool isActive() const { return isActive_; }
  const engine::Handle<RevivePopupBinding> backing;
  const std::shared_ptr<com::quillbeam::WrenLib::Tween::fun_tween::TweenManager>& popupAnimation() const {
    return popupAnimation_;
  }

 private:
  struct Showing;
  Ads* ads_;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<com::quillbeam::WrenLib::Functional::Unit>>
      handleBackSub_;
  std::shared_ptr<com::quillbeam::WrenLib::Tween::fun_tween::TweenManager> popupAnimation_;
  bool isActive_ = false;
  std::shared_ptr<Showing> showing_;
};

}  // namespace Assets::Code::Screens
