#pragma once
// Ownership of a car part in a colour: for a set of cars, or for all cars or none. One model per part and
// colour, shared by the whole run; its stored value lives under the part's (and colour's) guid text.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "Assets/Code/Configuration/VOXsGameConfig.hpp"
#include "Assets/Code/Models/CarParts/CarParts.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefVal.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValStorage.hpp"
#include "Assets/Vendor/WrenLib/Data/serialization/SerializedRW.hpp"
#include "Assets/Vendor/WrenLib/Functional/Either.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILog.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"

namespace Assets::Code::Cars {

using PartUnlocksForAllCarsCfg = Configuration::PartUnlocksForAllCarsCfg;
using BaseCarPartPrice = Configuration::BaseCarPartPrice;

// Who owns a part: the identifiers of the cars owning it, or true for all cars / false for none.
using CarPartUnlocks = com::quillbeam::WrenLib::Functional::Either<std::set<std::string>, bool>;

template <class T = void>
class CarPartModel;

template <class T>
struct CarPartBindingWithColor final {
  const T* binding = nullptr;
  PartOption<const ColorData*> colorOpt;

  static CarPartBindingWithColor a(const T* binding, PartOption<const ColorData*> colorOpt) {
    return {binding, std::move(colorOpt)};
  }
  std::shared_ptr<CarPartModel<T>> createModel(PartUnlocksForAllCarsCfg cfg) const {
    return CarPartModel<T>::a(*this, cfg);
  }
  friend bool operator==(const CarPartBindingWithColor&, const CarPartBindingWithColor&) = default;
  std::size_t hashCode() const {
    const std::size_t h1 = std::hash<const void*>{}(binding);
    const std::size_t h2 = colorOpt.isSome() ? std::hash<const void*>{}(colorOpt.get()) : 0;
    return h1 * 397 ^ h2;
  }
};

// Reads and writes the stored value of a part's ownership; with the store and log all models use.
struct CarPartModel_ {
  static const com::quillbeam::WrenLib::Data::serialization::RW<CarPartUnlocks>& rw();
  // The key: the part's guid text, then "|" and the colour's guid text when there is a colour.
  static std::string prefKeyOf(const CarPartBinding& binding, const PartOption<const ColorData*>& colorOpt);
  // Points every model made from now on at `storage` and forgets the models made so far (start-up, or a
  // test replacing the store).
  static void useStorage(std::shared_ptr<com::quillbeam::WrenLib::Data::PrefValStorage> storage,
                         std::shared_ptr<com::quillbeam::WrenLib::Logger::ILog> log);
  static std::shared_ptr<com::quillbeam::WrenLib::Data::PrefValStorage> storage();
  static std::shared_ptr<com::quillbeam::WrenLib::Logger::ILog> log();
  static std::size_t generation();
};

template <>
class CarPartModel<void> {
 public:
  using RxBool = std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>>;
  virtual ~CarPartModel() = default;
  virtual const CarPartBinding& binding() const = 0;
  virtual PartOption<const ColorData*> colorOpt() const = 0;
  virtual const std::string& prefKey() const = 0;
  virtual void unlockPermanentlyFor(const std::string& carUniqueIdentifier) = 0;
  virtual void unlockPermanentlyForAllCars() = 0;
  virtual float getCoinPrice(BaseCarPartPrice baseCoinPrice) const = 0;

  // The stored value, read on first use.
  virtual const std::shared_ptr<com::quillbeam::WrenLib::Data::PrefVal<CarPartUnlocks>>& unlockedData() = 0;

  static bool isUnlocked(const std::string& carUniqueIdentifier, const CarPartUnlocks& pref);
  // Whether the part in this colour may go on the car now: everything unlocked, one of the car's own
  // default parts, or owned.
  bool isUsable(const std::string& carUniqueIdentifier,
                const std::unordered_set<const CarPartModel*>& defaultParts,
                const RxBool& everythingInGameIsUnlocked);
  RxBool isUsableRx(const std::string& carUniqueIdentifier,
                    const std::unordered_set<const CarPartModel*>& defaultParts,
                    const RxBool& everythingInGameIsUnlocked);
};

template <class T>
class CarPartModel final : public CarPartModel<void> {
  struct Private {};

 public:
  using Pair = CarPartBindingWithColor<T>;

  CarPartModel(Private, Pair bindingWithColor, PartUnlocksForAllCarsCfg cfg, std::string key)
      : bindingWithColor(std::move(bindingWithColor)), key_(std::move(key)), cfg_(cfg) {}

  const Pair bindingWithColor;

  // The one model of the pair, made on first request; later requests get it whatever their configuration.
  // Part data loaded again comes under the same key at other addresses: the model made before points into
  // the data that was unloaded, so the new data gets a model of its own.
  static std::shared_ptr<CarPartModel> a(const Pair& pair, PartUnlocksForAllCarsCfg cfg) {
    auto& c = cache();
    std::string key = CarPartModel_::prefKeyOf(*pair.binding, pair.colorOpt);
    if (auto it = c.find(key); it != c.end()) {
      if (it->second->bindingWithColor == pair) return it->second;
      c.erase(it);
    }
    auto model = std::make_shared<CarPartModel>(Private{}, pair, cfg, key);
    c.emplace(std::move(key), model);
    return model;
  }

  // The part in each of its colours (and `defaultColor` when given), or colourless when it has none.
  static std::vector<std::shared_ptr<CarPartModel>> createAllColorModels(
      const T& partData, PartOption<const ColorData*> defaultColor, PartUnlocksForAllCarsCfg cfg) {
    auto colors = partData.allColors();
    if (defaultColor.isSome()) colors.push_back(defaultColor.get());
    std::vector<std::shared_ptr<CarPartModel>> out;
    if (colors.empty()) {
      out.push_back(a(Pair::a(&partData, {}), cfg));
    } else {
      for (const ColorData* c : colors)
        out.push_back(a(Pair::a(&partData, PartOption<const ColorData*>(c)), cfg));
    }
    return out;
  }

  const T& typedBinding() const { return *bindingWithColor.binding; }
  const CarPartBinding& binding() const override { return *bindingWithColor.binding; }
  PartOption<const ColorData*> colorOpt() const override { return bindingWithColor.colorOpt; }
  const std::string& prefKey() const override { return key_; }

  const std::shared_ptr<com::quillbeam::WrenLib::Data::PrefVal<CarPartUnlocks>>& unlockedData() override {
    if (!unlocked_) {
      const CarPartUnlocks def = cfg_.value ? CarPartUnlocks::Right(false) : CarPartUnlocks::Left({});
      unlocked_ = CarPartModel_::storage()->custom(
          key_, def, CarPartModel_::rw(), com::quillbeam::WrenLib::Data::OnDeserializeFailure::ReturnDefault,
          CarPartModel_::log());
    }
    return unlocked_;
  }

  void unlockPermanentlyFor(const std::string& carUniqueIdentifier) override {
    auto& v = unlockedData();
    const CarPartUnlocks cur = v->value();
    if (cur.isLeft()) {
      auto cars = cur.unsafeGetLeft();
      cars.insert(carUniqueIdentifier);
      v->setValue(CarPartUnlocks::Left(std::move(cars)));
    } else {
      v->setValue(CarPartUnlocks::Right(true));
    }
  }
  void unlockPermanentlyForAllCars() override { unlockedData()->setValue(CarPartUnlocks::Right(true)); }

  float getCoinPrice(BaseCarPartPrice baseCoinPrice) const override {
    const float colorFactor =
        bindingWithColor.colorOpt.isSome() ? bindingWithColor.colorOpt.get()->coinPriceMultiplier() : 1.0f;
    const float partPrice = binding().coinPriceMultiplier() * static_cast<float>(baseCoinPrice.value);
    return partPrice * colorFactor;
  }

 private:
  // One cache per part kind, emptied when the models are pointed at another store or reset.
  static std::map<std::string, std::shared_ptr<CarPartModel>>& cache() {
    static std::map<std::string, std::shared_ptr<CarPartModel>> c;
    static std::size_t gen = CarPartModel_::generation();
    if (gen != CarPartModel_::generation()) {
      c.clear();
      gen = CarPartModel_::generation();
    }
    return c;
  }

  std::string key_;
  PartUnlocksForAllCarsCfg cfg_;
  std::shared_ptr<com::quillbeam::WrenLib::Data::PrefVal<CarPartUnlocks>> unlocked_;
};

using BodyPartModel = CarPartModel<BodyPartBinding>;
using WheelPartModel = CarPartModel<WheelPartBinding>;
using AccessoryPartModel = CarPartModel<AccessoryPartBinding>;

}  // namespace Assets::Code::Cars
