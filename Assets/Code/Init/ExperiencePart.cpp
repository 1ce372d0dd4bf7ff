/*
 * Builds the edition's level-up module under a hidden, full-size corner object and feeds it the
 * experience of won levels. Creation tries the richest module first, the one with gem and weapon
 * rewards, then coin rewards, then plain counting, so a part that is returned has a module.
 * Showing only switches the corner on or off, while a finished level looks up its gain in the
 * module's table.
 */
#include "Assets/Code/Init/ExperiencePart.hpp"

#include <stdexcept>

#include "Assets/Code/Experience/CoinRewardsLevelUpModule.hpp"
#include "Assets/Code/Tumble/WeaponRewardBinding.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"

#include "engine/ui/RectTransform.hpp"

namespace Assets::Code::Init {

namespace W = com::quillbeam::WrenLib;

namespace {

// The gems' counter (made now if it was not yet) as the rewards fly to it.
Experience::GemCounter gemCounterOf(Currency::VirtualCurrencyModule::Init& gems) {
  // Holds the address of the gems' model, not a copy, so that model must outlive the counter. The
  // icon and text handles stay empty when the view or its elements are missing, and shown is the
  // view's state at this moment only.
  Experience::GemCounter counter;
  counter.model = &gems.model;
  counter.collectSound = gems.collectSound();
  if (auto view = gems.view->strict()) {
    if (auto* image = view->gameCurrencyImage().get())
      counter.icon = engine::Handle<engine::Transform>(image->transform());
    if (auto* text = view->currencyText().get())
      counter.amountText = engine::Handle<engine::Transform>(text->transform());
    counter.shown = view->isActive();
  }
  return counter;
}

}  // namespace

std::shared_ptr<ExperiencePart> ExperiencePart::create(const GameType::DataForGameType* edition,
                                                       engine::Transform& parent,
                                                       Models::CurrencyModel* coins,
                                                       RewardingLevelUpArgs rewardingArgs) {
  if (!edition) return nullptr;
  const auto asset = edition->maybeLevelUpModule();
  if (asset.isNone()) return nullptr;
  const auto* data = dynamic_cast<const Experience::LevelUpModule*>(asset.unsafeGetValue().get());
  // A module of another type, or one with an empty level table, counts as no module at all.
  if (!data || data->experienceModule().playerLevelExp().empty()) return nullptr;
  std::shared_ptr<ExperiencePart> part(new ExperiencePart());
  auto& corner = parent.sceneObject().createChild("Experience Corner");
  auto& rect = corner.addComponent<engine::RectTransform>();
  // Anchors from (0, 0) to (1, 1) with no extra size make the corner cover its whole parent and
  // follow its size.
  rect.setAnchorMin({0, 0});
  rect.setAnchorMax({1, 1});
  rect.setSizeDelta({0, 0});
  part->corner_ = engine::Handle<engine::SceneObject>(&corner);
  const auto* rewarding = dynamic_cast<const Experience::CoinRewardsLevelUpModule*>(data);
  const auto* gemsAndWeapons = dynamic_cast<const Experience::TumbleLevelUpModule*>(data);
  const auto weaponsAsset = edition->maybeWeaponUpgrade();
  if (gemsAndWeapons && rewardingArgs.gems && weaponsAsset.isSome() && weaponsAsset.get()) {
    try {
      // Made before the module, which takes a reference to it.
      part->weapons_ = std::make_shared<Weapons::WeaponUpgradeData::Init>(
          *weaponsAsset.get(), Models::StoredValues::player(),
          Tumble::WeaponRewardBinding::popupFactory(weaponsAsset.get()->weaponRewardBinding,
                                                    rewardingArgs.looks));
      part->module_ = std::make_unique<Experience::TumbleLevelUpModule::Init>(
          *gemsAndWeapons, *part->weapons_, corner.transform(), gemCounterOf(*rewardingArgs.gems),
          rewardingArgs.selectedCar);
    } catch (const std::exception& e) {
      // A broken weapon setup or popup: the experience still counts, the rewards wait for a mended edition.
      W::Logger::ILogExts::error(*W::Logger::Log::d(), e.what());
      // The weapons may already exist when the module's construction throws. Clearing both leaves
      // module_ empty, which sends creation on to the simpler modules below.
      part->weapons_.reset();
      part->module_.reset();
    }
  } else if (gemsAndWeapons) {
    W::Logger::ILogExts::error(
        *W::Logger::Log::d(),
        "The level-up module's gem and weapon rewards need the edition's gems and weapons");
  }
  // Reached with no module when rewards do not apply, lack their needs or failed to build. Coin
  // rewards need both the right kind of data and a coins model; otherwise only experience is
  // counted.
  if (!part->module_) {
    if (rewarding && coins)
      part->module_ = std::make_unique<Experience::CoinRewardsLevelUpModule::Init>(
          *rewarding, corner.transform(), *coins);
    else
      part->module_ = std::make_unique<Experience::LevelUpModule::Init>(*data, corner.transform());
  }
  // Hidden until show(true), and only after the module has built its view inside.
  corner.setActive(false);
  return part;
}

ExperiencePart::~ExperiencePart() {
  // The test matters when create() throws before a module is set, as the half-built part is
  // destroyed then too. Otherwise the module is disposed while the weapons it reads still exist.
  if (module_) module_->Dispose();
}

void ExperiencePart::show(bool shown) {
  auto* c = corner_.get();
  if (!c) return;
  c->setActive(shown);
  // Made before the canvas had its size: laid out again over it as it shows.
  if (shown)
    for (std::size_t i = 0; i < c->childCount(); ++i)
      if (auto* r = dynamic_cast<engine::RectTransform*>(&c->child(i).transform())) {
        // A width of 300 becomes 301 and then 300 again: the size changes on the way but ends as
        // it was.
        const auto size = r->sizeDelta();
        r->setSizeDelta({size.x + 1, size.y});
        r->setSizeDelta(size);
      }
}

void ExperiencePart::levelFinished(const ScreensPart::LevelChoice& level,
                                   const Models::LevelCompletedVoxData& data) {
  const auto& common = data.levelCompleteData.commonData;
  if (!common || common->state == Models::LevelCompleteState::Failed || !level.isRight()) return;
  const auto& gains = module_->expModule().levelExpGain();
  // The level's number is used directly as a zero-based index, so value 2 takes the third gain. A
  // negative value turns into a huge one in the cast and fails the range check, so it grants
  // nothing, like a level past the table's end.
  const auto index = static_cast<std::size_t>(level.unsafeGetRight().value());
  if (index < gains.size()) module_->addExperience(gains[index]);
}

}  // namespace Assets::Code::Init
