// ItemUnlockScreenWithAds: an unlock offer with a watch-ad button. The button is shown while a rewarded
// video can be shown for the screen's placement (or always, with the developer shortcuts, which then also
// count a click without a video as watched); `watchedIncentivized` tells each video watched to the end.
#pragma once

#include <memory>
#include <string>

#include "Assets/Code/Screens/Unlock/ItemUnlockScreen.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/RewardedAds.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/WrenAnalytics.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ISubscription.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"

namespace Assets::Code::Screens::Unlock {

class ItemUnlockScreenWithAds : public ItemUnlockScreen {
 public:
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> _watchAd;

  void fields(engine::FieldVisitor& v) override {
    ItemUnlockScreen::fields(v);
    v.field("_watchAd", _watchAd);
  }

  class Init : public ItemUnlockScreen::Init {
   public:
    using Unit = com::quillbeam::WrenLib::Functional::Unit;
    using Ads = std::shared_ptr<com::quillbeam::WrenGame::AdNetworks::RewardedAds>;
    using Analytics = std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics>;

    engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> watchAd() const;
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxObservable<Unit>> watchedIncentivized() const {
      return _watchedIncentivized;
    }
    const com::quillbeam::WrenGame::AdNetworks::RewardedPlacement& placement() const { return placement_; }

    ~Init() override;
    void onEnter() override;
    void disable() override;

    const Analytics analytics;
    const Ads ads;
    const bool testingShortcuts;

   protected:
    Init(ItemUnlockScreenWithAds& backing, Ads ads, Analytics analytics, bool testingShortcuts,
         ScreensEnum screenType, std::string nameSuffix);
    // Shows the watch-ad button by whether a video can be shown now.
    void refreshWatchAd();
    bool watchAdActive() const;

   private:
    void setWatchAdActive(bool active);
    static void clicked(const Ads& ads,
                        const com::quillbeam::WrenGame::AdNetworks::RewardedPlacement& placement,
                        const std::string& screenName, bool testingShortcuts,
                        const std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<Unit>>& watched);

    const std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<Unit>> _watchedIncentivized =
        com::quillbeam::WrenLib::Reactive::Subject<Unit>::a();
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::ISubscription> incentivizedAdSubscription;
    const com::quillbeam::WrenGame::AdNetworks::RewardedPlacement placement_;
  };
};

}  // namespace Assets::Code::Screens::Unlock
