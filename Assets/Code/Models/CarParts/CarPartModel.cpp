// g++ 12 at -O2 warns, wrongly, that the either reader's variant of (set, bool) may be read uninitialised.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "Assets/Code/Models/CarParts/CarPartModel.hpp"

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Collection/ImmutableArray.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValStatic.hpp"
#include "engine/core/ResetRegistry.hpp"

namespace Assets::Code::Cars {

namespace W = com::quillbeam::WrenLib;
using W::Data::serialization::SerializedRW;

namespace {
// Null storage or log means none was set, and the getters below then fall back to the defaults.
// The generation is the number the model caches compare to learn that their models are out of
// date.
struct Context {
  std::shared_ptr<W::Data::PrefValStorage> storage;
  std::shared_ptr<W::Logger::ILog> log;
  std::size_t generation = 0;
};
Context& context() {
  static Context c;
  // The models hold raw pointers into the loaded part data: they must not outlive a reset of the engine.
  static const bool joined = engine::ResetRegistry::join([] {
    auto& r = context();
    r.storage.reset();
    r.log.reset();
    // The caches are not reached from here; a new number is enough, as each one clears itself on
    // its next use when it sees the change.
    ++r.generation;
  });
  (void)joined;
  return c;
}
}  // namespace

// A set of cars is stored as an array of strings and the all-or-none form as a boolean, so the
// shape of the stored value tells which side it is.
const W::Data::serialization::RW<CarPartUnlocks>& CarPartModel_::rw() {
  using Ids = W::Collection::ImmutableArray<std::string>;
  static const auto rw = SerializedRW::either(
      SerializedRW::map(
          SerializedRW::immutableArray(SerializedRW::str()),
          [](const Ids& ids) {
            // The set drops duplicates and sorts, so an array b, a, b is written back as a, b.
            return PartOption<std::set<std::string>>(std::set<std::string>(ids.begin(), ids.end()));
          },
          [](const std::set<std::string>& cars) {
            return Ids(std::vector<std::string>(cars.begin(), cars.end()));
          }),
      SerializedRW::boolean());
  return rw;
}

// The key names both the saved value and the model's place in its cache, so changing this format
// would cut players off from ownership saved under the old keys.
std::string CarPartModel_::prefKeyOf(const CarPartBinding& binding,
                                     const PartOption<const ColorData*>& colorOpt) {
  return fmt::format("{0}{1}", binding.guid().text(),
                     colorOpt.isSome() ? fmt::format("|{0}", colorOpt.get()->guid().text()) : std::string());
}

void CarPartModel_::useStorage(std::shared_ptr<W::Data::PrefValStorage> storage,
                               std::shared_ptr<W::Logger::ILog> log) {
  auto& c = context();
  c.storage = std::move(storage);
  c.log = std::move(log);
  // Models already handed out stay alive with their holders. One that has read its value keeps the
  // old store, while one that has not takes the new store on its first read.
  ++c.generation;
}
std::shared_ptr<W::Data::PrefValStorage> CarPartModel_::storage() {
  auto& c = context();
  return c.storage ? c.storage : W::Data::PrefVal<>::player();
}
std::shared_ptr<W::Logger::ILog> CarPartModel_::log() {
  auto& c = context();
  return c.log ? c.log : W::Logger::Log::d();
}
std::size_t CarPartModel_::generation() {
  return context().generation;
}

// With the set holding only car a, the answer is true for a and false for b; with the boolean, the
// identifier is ignored and both cars get the same answer.
bool CarPartModel<void>::isUnlocked(const std::string& carUniqueIdentifier, const CarPartUnlocks& pref) {
  return pref.isLeft() ? pref.unsafeGetLeft().contains(carUniqueIdentifier) : pref.unsafeGetRight();
}

// The stored value is read last, so a default part or a fully unlocked game never triggers that
// read. Default parts are matched by address, which works because a part and colour share one
// model.
bool CarPartModel<void>::isUsable(const std::string& carUniqueIdentifier,
                                  const std::unordered_set<const CarPartModel*>& defaultParts,
                                  const RxBool& everythingInGameIsUnlocked) {
  if (everythingInGameIsUnlocked->value()) return true;
  if (defaultParts.contains(this)) return true;
  return isUnlocked(carUniqueIdentifier, unlockedData()->value());
}

// Follows later changes of ownership and of the everything-unlocked value. Membership of the
// default parts is tested only once, during this call, and gives a constant true.
CarPartModel<void>::RxBool CarPartModel<void>::isUsableRx(
    const std::string& carUniqueIdentifier, const std::unordered_set<const CarPartModel*>& defaultParts,
    const RxBool& everythingInGameIsUnlocked) {
  if (defaultParts.contains(this)) return W::Reactive::RxValStatic<bool>::a(true);
  std::shared_ptr<W::Reactive::IRxVal<CarPartUnlocks>> data = unlockedData();
  // The identifier is captured by copy because the mapping can run after the caller's string is
  // gone.
  auto owned = W::Reactive::RxValOps::map(
      data, [carUniqueIdentifier](const CarPartUnlocks& u) { return isUnlocked(carUniqueIdentifier, u); });
  return W::Reactive::RxValOps::zip(owned, everythingInGameIsUnlocked, [](bool a, bool b) { return a || b; });
}

}  // namespace Assets::Code::Cars
