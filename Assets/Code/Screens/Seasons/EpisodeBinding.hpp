// EpisodeBinding: one episode button of a season panel. It shows the episode's number in one of five
// looks (unlocked, locked, locked premium, selected, selected locked premium). An episode with a coin
// price is premium: it stays closed until bought with coins or a rewarded ad, and that purchase is
// stored for good under "{level key}-premium-episode-unlocked".
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Assets/Code/Models/LevelId.hpp"
#include "Assets/Code/Screens/Seasons/EpisodeButtonWithText.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValStorage.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Record.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageOptionTypes.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Sprite.hpp"

namespace Assets::Code::Screens::Seasons {

class EpisodeBinding : public engine::Component {
 public:
  engine::Handle<EpisodeButtonWithText> unlocked, locked, selectedUnlocked;
  engine::Handle<engine::SceneObject> lockedPremium, selectedLockedPremium;
  engine::Handle<com::quillbeam::WrenLib::Components::ui::UIClickForwarder> _clickZone;
  std::shared_ptr<engine::Sprite> _preview;
  // The coin price; set makes the episode premium.
  com::quillbeam::WrenLib::stage_serialization::StageOptionUInt _priceOpt;

  void fields(engine::FieldVisitor& v) override;

  // The stored purchase of a premium episode and its price in coins.
  struct PremiumContent {
    std::shared_ptr<com::quillbeam::WrenLib::Data::PrefVal<bool>> unlocked;
    std::uint32_t price = 0;
    friend bool operator==(const PremiumContent& a, const PremiumContent& b) {
      return a.unlocked == b.unlocked && a.price == b.price;
    }
  };

  class Init {
   public:
    enum class State : std::int32_t {
      Unlocked = 0,
      Locked = 1,
      LockedPremium = 2,
      SelectedLockedPremium = 3,
      SelectedUnlocked = 4
    };
    using RxBool = std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>>;

    // `unlocked`: open by progress. `levelIdPrefKey`: the episode's level key, the stem of its stored
    // premium purchase. `storage`: the player's preferences unless a test gives its own.
    Init(EpisodeBinding& backing, Models::LevelId levelId, RxBool unlocked, const std::string& levelIdPrefKey,
         com::quillbeam::WrenLib::Functional::IDisposableTracker& tracker,
         std::shared_ptr<com::quillbeam::WrenLib::Data::PrefValStorage> storage = nullptr);

    const engine::Handle<EpisodeBinding> backing;
    const Models::LevelId levelId;
    const RxBool unlocked;
    const com::quillbeam::WrenLib::Functional::Option<PremiumContent> premiumOpt;
    std::shared_ptr<
        com::quillbeam::WrenLib::Reactive::IRxObservable<com::quillbeam::WrenLib::Functional::Unit>>
        clicked;
    const std::shared_ptr<engine::Sprite> preview;
    const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<bool>> selected;
    std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<State>> state;

    // A premium episode not bought yet.
    bool premiumLocked() const { return premiumOpt.isSome() && !premiumOpt.get().unlocked->value(); }
  };
};

std::string toString(EpisodeBinding::Init::State s);
std::string toString(const EpisodeBinding::PremiumContent& p);
// The stored key of a premium episode's purchase.
std::string premiumEpisodeKey(const std::string& levelIdPrefKey);

}  // namespace Assets::Code::Screens::Seasons
