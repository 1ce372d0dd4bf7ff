// WorldUnlockScreen: the offer to unlock a locked world, with coins (the coin button and its price) or by
// watching a rewarded video (the world then opens for a while). The coin counter shows over it. The coin
// and video unlock flows attach to `buyWithCoins`, `coinPrice` and `watchedIncentivized` when the screen
// is first made; the screen itself unlocks nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Assets/Code/Models/WorldModel.hpp"
#include "Assets/Code/Screens/Core/IScreenWithCoinsView.hpp"
#include "Assets/Code/Screens/Unlock/ItemUnlockScreenWithAds.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Screens::Unlock {

// What the screens part reads of the world unlock offer.
class IWorldUnlockScreen : public virtual GameUsableScreen {
 public:
  // False when none of its unlock ways can be offered (no connection).
  virtual bool hasActiveButtons() = 0;
};

class WorldUnlockScreen : public ItemUnlockScreenWithAds {
 public:
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> _buyWithCoins;
  engine::Handle<engine::Text> _coinPrice;
  // Optional: the offered world's name, written on every entry.
  engine::Handle<engine::Text> _worldName;
  // Optional: an on-screen way back (the back key works without it).
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> _back;

  void fields(engine::FieldVisitor& v) override {
    ItemUnlockScreenWithAds::fields(v);
    v.field("_buyWithCoins", _buyWithCoins);
    v.field("_coinPrice", _coinPrice);
    v.field("_worldName", _worldName);
    v.field("_back", _back);
  }

  class Init final : public ItemUnlockScreenWithAds::Init,
                     public IWorldUnlockScreen,
                     public IScreenWithCoinsView {
   public:
    using SelectedWorld =
        std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<std::shared_ptr<Models::WorldModel>>>;
    // The world's name as the player reads it.
    using WorldTitle = std::function<std::string(const Models::WorldModel&)>;

    Init(WorldUnlockScreen& backing, Ads ads, Analytics analytics, SelectedWorld selectedWorld,
         bool testingShortcuts = false, WorldTitle worldTitle = {});

    // True when the watch-ad button or the coin button can be offered. The watch-ad button is brought up to
    // date first: an offer is never refused, nor a button shown, on what an earlier visit saw.
    bool hasActiveButtons() override;
    void onEnter() override;

    engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> buyWithCoins() const;
    engine::Handle<engine::Text> coinPrice() const;

    com::quillbeam::WrenLib::Functional::Option<IScreenWithCoinsView*> asScreenWithCoinsView() override {
      return com::quillbeam::WrenLib::Functional::Option<IScreenWithCoinsView*>(this);
    }
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> coinsViewEnabled() const override;
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> expViewEnabled() const override;
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> premiumCurrencyViewEnabled()
        const override;

    const SelectedWorld selectedWorld;

   private:
    const WorldTitle worldTitle_;
  };
};

}  // namespace Assets::Code::Screens::Unlock
