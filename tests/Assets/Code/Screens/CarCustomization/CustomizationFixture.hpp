/*
 * Builds the parts, prices and storage that the customisation tests run against, and records what
 * a visit asks of the outside. The constructor sets up storage and the parts; helpers then turn
 * bindings into models, and visit() joins these with recording callbacks into a new visit. Tests
 * change fields such as cfg, seed, picks or adReady first, act on the visit, then read the
 * recorded lists. Unlocks go to the shared storage, so a later visit in the same test still sees
 * them.
 */
#pragma once
// A small car for the customisation tests: three bodies, two wheels, hats and caps sharing one slot, a flag
// in a slot of its own, a single-part rider type, parts stored in memory.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Screens/CarCustomization/CarCustomizationVisit.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/StoredPrefsBackend.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "tests/Assets/Code/Cars/PartsTestSupport.hpp"

namespace customise_test {

namespace W = com::quillbeam::WrenLib;
using namespace Assets::Code::Cars;
using namespace Assets::Code::Screens::CarCustomization;

class PartsWorld {
 public:
  PartsWorld() {
    // Fresh in-memory prefs come first, so the storage built on them below starts with no unlocks.
    engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
    CarPartModel_::useStorage(
        std::make_shared<W::Data::PrefValStorage>(W::Data::StoredPrefsBackend::instance()),
        std::make_shared<parts_test::CaptureLog>());
    int g = 1;
    // Multiples of 16 in call order: body1 gets 16, body2 32, up to rider1 with 160. The values
    // must stay distinct from each other and from the colour's 200.
    auto guid = [&g](CarPartBinding& b) { b._guid = parts_test::guidBytes(g++ * 16); };
    bodyT._selectionTab = CarPartSelectionTab::Body;
    bodyT._partTitle = "Body";
    wheelT._selectionTab = CarPartSelectionTab::Wheels;
    wheelT._partTitle = "Wheels";
    hatT._partTitle = "Hats";
    hatT._removable = true;
    capT._partTitle = "Caps";
    capT._removable = true;
    flagT._partTitle = "Flags";
    flagT._removable = true;
    flagT._isSpecial = true;
    riderT._selectionTab = CarPartSelectionTab::Character;
    riderT._partTitle = "Rider";
    for (auto* b : {&body1, &body2, &body3}) {
      guid(*b);
      b->_type = bodyT;
    }
    for (auto* w : {&wheel1, &wheel2}) {
      guid(*w);
      w->_type = wheelT;
    }
    for (auto* a : {&hat1, &hat2, &cap1, &flag1, &rider1}) guid(*a);
    hat1._type = hatT;
    hat2._type = hatT;
    cap1._type = capT;
    flag1._type = flagT;
    rider1._type = riderT;
    red._guid = parts_test::guidBytes(200);
    // Multiplies with body2's own 1.5, so on the base of 100 body2 in red costs 300.
    red._coinPriceMultiplier = 2.0f;
    body2._coinPriceMultiplier = 1.5f;
    cfg = Assets::Code::Configuration::CarCustomizationCfg{{false}, {0.0f, 0}, {100}, true};
  }
  ~PartsWorld() {
    CarPartModel_::useStorage(nullptr, nullptr);
    engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
  }

  // A null colour means an uncoloured part. Tests compare raw pointers from separate calls, so
  // they rely on the same part and colour giving the same model.
  template <class M, class B>
  std::shared_ptr<M> m(const B& b, const ColorData* c = nullptr) {
    return M::a(CarPartBindingWithColor<B>::a(
                    &b, c ? PartOption<const ColorData*>(c) : PartOption<const ColorData*>()),
                PartUnlocksForAllCarsCfg{false});
  }
  std::shared_ptr<BodyPartModel> mb(const BodyPartBinding& b, const ColorData* c = nullptr) {
    return m<BodyPartModel>(b, c);
  }
  std::shared_ptr<WheelPartModel> mw(const WheelPartBinding& b) { return m<WheelPartModel>(b); }
  std::shared_ptr<AccessoryPartModel> ma(const AccessoryPartBinding& b) { return m<AccessoryPartModel>(b); }

  FittingPartsData fitting() {
    FittingPartsData f;
    // body3 is listed after the dearer body2, so ordering by price differs from the set order.
    f.bodies = {{&bodyT, {mb(body1), mb(body2, &red), mb(body3)}}};
    f.wheels = {{&wheelT, {mw(wheel1), mw(wheel2)}}};
    f.accessories = {
        {&hatT, {ma(hat1), ma(hat2)}}, {&capT, {ma(cap1)}}, {&flagT, {ma(flag1)}}, {&riderT, {ma(rider1)}}};
    // Hats and caps share a slot, so putting on cap1 takes off hat1, while the flag and rider
    // stay.
    f.accessorySlots.slots = {CarPartSlot{{&hatT, &capT}}, CarPartSlot{{&flagT}}, CarPartSlot{{&riderT}}};
    return f;
  }
  PartModelsForSingleCar defaults() {
    using WO = PartOption<PartModelsForSingleCar::WheelModel>;
    return PartModelsForSingleCar{mb(body1), WO(mw(wheel1)), WO(mw(wheel1)), {ma(rider1)}};
  }
  // The visit; the engine's generator is a queue of answers (0 when empty).
  std::unique_ptr<CarCustomizationVisit> visit(bool right = true, bool left = true) {
    CarCustomizationVisit::Services s;
    s.playSetSound = [this](const CarPartType* t) { sounds.push_back("set " + t->partTitle()); };
    s.playLockedSound = [this](const CarPartType* t) { sounds.push_back("locked " + t->partTitle()); };
    // Only records the request; a test plays the coin flow by calling the stored unlock().
    s.unlockPartWithCoins = [this](const UnlockPartData& d) { coinRequests.push_back(d); };
    // Without a ready ad the callback is dropped and pendingAd stays as it was; otherwise the test
    // ends the ad by calling pendingAd with true or false.
    s.showRewarded = [this](std::function<void(bool)> done) {
      if (!adReady) return false;
      pendingAd = std::move(done);
      return true;
    };
    s.report = [this](const Assets::Code::Init::AE_PartUnlockedByUser& e) {
      reports.push_back(e.name + (e.successful ? " ok " : " failed ") + std::to_string(e.price) + " " +
                        e.partTab + " " + e.partTitle);
    };
    s.flushPrefs = [this] { ++flushes; };
    s.logError = [this](const std::string& e) { errors.push_back(e); };
    s.engineRandom = [this](std::size_t n) {
      std::size_t v = 0;
      if (!picks.empty()) {
        v = picks.front();
        picks.erase(picks.begin());
      }
      // Keeps a pick in range, so 5 with n = 3 gives 2; n must not be zero.
      return v % n;
    };
    // Passing defaults() twice makes the starting choice equal the defaults, so the reset button
    // begins disabled. The callbacks capture this fixture, so the visit must not outlive it.
    return std::make_unique<CarCustomizationVisit>("jeep", cfg, fitting(), defaults(), defaults(), right,
                                                   left, everything, s,
                                                   W::Data::Rng(W::Data::Rng::Seed(seed)));
  }

  Assets::Code::Configuration::CarCustomizationCfg cfg;
  // Setting it to true lets randomise choose parts that are still locked.
  std::shared_ptr<W::Reactive::RxRef<bool>> everything = W::Reactive::RxRef<bool>::a(false);
  std::uint64_t seed = 7;
  bool adReady = true;
  std::function<void(bool)> pendingAd;
  std::vector<std::string> sounds, reports, errors;
  std::vector<UnlockPartData> coinRequests;
  std::vector<std::size_t> picks;
  int flushes = 0;

  BodyType bodyT;
  WheelType wheelT;
  AccessoryType hatT, capT, flagT, riderT;
  BodyPartBinding body1, body2, body3;
  WheelPartBinding wheel1, wheel2;
  AccessoryPartBinding hat1, hat2, cap1, flag1, rider1;
  SingleColorData red;
};

// GoogleTest constructs a new fixture for each test, so parts, storage and records start afresh.
class Customisation : public ::testing::Test, public PartsWorld {};

}  // namespace customise_test
