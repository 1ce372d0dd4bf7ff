/*
 * Works out which parts a car can wear, keeps the player's saved choice and unlock state, and
 * publishes the parts in use as a reactive value. The constructor goes from the car's look to the
 * fitting parts, from those to the stored preference that may name them, and from that to
 * currentCarParts. updateCar writes the same preference, so the published parts follow it without
 * further work. Without customisation data there is no preference, and the car keeps its default
 * parts. createFactory hands out one shared model per car definition, so users of one factory see
 * the same state.
 */
#include "Assets/Code/Models/CarsSkinModel.hpp"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "Assets/Code/Models/CarParts/CarParts.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"

namespace Assets::Code::Models {

namespace RxValOps = com::quillbeam::WrenLib::Reactive::RxValOps;
namespace W = com::quillbeam::WrenLib;
namespace CC = Assets::Code::Screens::CarCustomization;
using W::Functional::Option;
using Parts = Cars::PartsForSingleCar;
using PartModels = Cars::PartModelsForSingleCar;

namespace {

// A part without a type gets an empty name, so the name comparisons below need no null check for
// the type.
std::string typeName(const Cars::CarPartBinding& part) {
  return part.type() ? part.type()->name() : std::string();
}

// The part in every colour of its palettes and in `own` (a colour no palette holds is offered too); each
// model once, in palette order.
template <class M, class B>
std::vector<std::shared_ptr<M>> colourModels(const B& binding, Option<const Cars::ColorData*> own,
                                             const Cars::PartUnlocksForAllCarsCfg& cfg) {
  // Equality here is that of the shared pointers, which works because there is one model per key.
  // A default colour that a palette also holds therefore appears once, at its first position.
  std::vector<std::shared_ptr<M>> out;
  for (auto& m : M::createAllColorModels(binding, own, cfg))
    if (std::find(out.begin(), out.end(), m) == out.end()) out.push_back(m);
  return out;
}

template <class M>
void addToGroup(CC::PartsByType<M>& into, const std::vector<std::shared_ptr<M>>& models) {
  // Groups are told apart by type pointer and keep the order in which their types first turn up. A
  // model already in its group is skipped, so a shared part that the car also has by default keeps
  // its earlier place. The iterator returned by insert replaces the old one, since growing the
  // vector may invalidate it.
  for (const auto& m : models) {
    const auto* type = m->binding().type();
    auto it = std::find_if(into.begin(), into.end(), [type](const auto& g) { return g.first == type; });
    if (it == into.end()) it = into.insert(into.end(), {type, {}});
    if (std::find(it->second.begin(), it->second.end(), m) == it->second.end()) it->second.push_back(m);
  }
}

// Shared models in a fixed order (their keys), so the screen lists them the same way every time.
template <class M>
std::vector<std::shared_ptr<M>> byKey(const std::set<std::shared_ptr<M>>& models) {
  // The set is ordered by pointer address, which can differ from run to run, hence the sort by
  // key.
  std::vector<std::shared_ptr<M>> out(models.begin(), models.end());
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->prefKey() < b->prefKey(); });
  return out;
}

}  // namespace

// Builds the setup in steps that rely on each other: the default models, the types that fit, the
// fitting groups, the accessory slots over those groups, and last the isCustomizable flag. Gives
// none when the look has no default body, because the body's binding decides which bodies fit.
Option<CarsSkinModel::CarSetup> CarsSkinModel::getFittingPartData(const LookSetup& l,
                                                                  const Cars::PartUnlocksForAllCarsCfg& cfg,
                                                                  const Option<Cars::CarPartModels>& shared) {
  if (!l.defaults.body.binding) return {};
  CarSetup s;
  s.hasRightWheels = l.hasRightWheels;
  s.hasLeftWheels = l.hasLeftWheels;
  const auto& body = l.defaults.body;
  s.defaults.body = Cars::BodyPartModel::a(Cars::BodyPartModel::Pair::a(body.binding, body.colorOpt), cfg);
  // A wheel that is set but has no binding is treated like a missing wheel.
  const auto wheel = [&cfg](const Option<Parts::Wheel>& w) {
    return w.isSome() && w.get().binding
               ? Option<PartModels::WheelModel>(Cars::WheelPartModel::a(
                     Cars::WheelPartModel::Pair::a(w.get().binding, w.get().colorOpt), cfg))
               : Option<PartModels::WheelModel>();
  };
  s.defaults.rightWheels = wheel(l.defaults.rightWheels);
  s.defaults.leftWheels = wheel(l.defaults.leftWheels);
  for (const auto& a : l.defaults.accessories)
    if (a.binding)
      s.defaults.accessories.insert(
          Cars::AccessoryPartModel::a(Cars::AccessoryPartModel::Pair::a(a.binding, a.colorOpt), cfg));

  // What fits: a part whose type one of the car's slots takes. The body slot takes the default body's
  // type, each wheel side its default wheel's type, each accessory group the types its placements name.
  const auto* bodyType = body.binding->type();
  // Both sides go into one list, so a shared wheel is offered when its type matches either side's
  // default. With no default wheels the list is empty and no shared wheel fits.
  std::vector<const Cars::CarPartType*> wheelTypes;
  for (const auto& w : {s.defaults.rightWheels, s.defaults.leftWheels})
    if (w.isSome()) wheelTypes.push_back(w.get()->binding().type());
  const auto fitsWheel = [&wheelTypes](const Cars::CarPartType* t) {
    return std::find(wheelTypes.begin(), wheelTypes.end(), t) != wheelTypes.end();
  };
  // Accessories are matched by type name, while bodies and wheels are matched by type pointer. The
  // first group that names the type wins: with groups {Hat} and {Hat, Flag}, a Hat gives 0, a Flag
  // gives 1 and anything else gives -1.
  const auto accessorySlot = [&l](const Cars::CarPartBinding& part) -> int {
    const std::string name = typeName(part);
    for (std::size_t i = 0; i < l.accessorySlots.size(); ++i)
      if (std::find(l.accessorySlots[i].begin(), l.accessorySlots[i].end(), name) !=
          l.accessorySlots[i].end())
        return static_cast<int>(i);
    return -1;
  };

  // The car's own parts first, in their palettes' order, then the shared ones.
  addToGroup(s.fitting.bodies, colourModels<Cars::BodyPartModel>(*body.binding, body.colorOpt, cfg));
  for (const auto& w : {l.defaults.rightWheels, l.defaults.leftWheels})
    if (w.isSome() && w.get().binding)
      addToGroup(s.fitting.wheels,
                 colourModels<Cars::WheelPartModel>(*w.get().binding, w.get().colorOpt, cfg));
  // The default accessories are an unordered set, so they are sorted by type name to keep the
  // order of the groups from depending on hashing. The pointers refer into the look's own set.
  std::vector<const Parts::Accessory*> ownAccessories;
  for (const auto& a : l.defaults.accessories) ownAccessories.push_back(&a);
  std::sort(ownAccessories.begin(), ownAccessories.end(),
            [](const auto* x, const auto* y) { return typeName(*x->binding) < typeName(*y->binding); });
  for (const auto* a : ownAccessories)
    if (a->binding && accessorySlot(*a->binding) >= 0)
      addToGroup(s.fitting.accessories,
                 colourModels<Cars::AccessoryPartModel>(*a->binding, a->colorOpt, cfg));
  if (shared.isSome()) {
    // Shared models are added one at a time, already carrying their colour, so no palette is
    // expanded here.
    const auto& sh = shared.unsafeGetValue();
    for (const auto& m : byKey(sh.bodyPartModels))
      if (m->binding().type() == bodyType) addToGroup(s.fitting.bodies, {m});
    for (const auto& m : byKey(sh.wheelPartModels))
      if (fitsWheel(m->binding().type())) addToGroup(s.fitting.wheels, {m});
    for (const auto& m : byKey(sh.accessoryPartModels))
      if (accessorySlot(m->binding()) >= 0) addToGroup(s.fitting.accessories, {m});
  }
  // One slot per accessory group, over the part types found for it.
  for (std::size_t i = 0; i < l.accessorySlots.size(); ++i) {
    // A slot is added even when no part was found for it, so slot i always stands for accessory
    // group i of the look. Looking at the first model is enough, as the models of one group share
    // a type.
    Screens::CarCustomization::CarPartSlot slot;
    for (const auto& [type, models] : s.fitting.accessories)
      if (!models.empty() && accessorySlot(models.front()->binding()) == static_cast<int>(i))
        slot.types.push_back(type);
    s.fitting.accessorySlots.slots.push_back(std::move(slot));
  }
  // There is something to choose only when one type has at least two models. Group sizes 1, 1 and
  // 3 give true; two accessory types with one model each give false.
  auto more = [](const auto& groups) {
    for (const auto& [type, models] : groups)
      if (models.size() > 1) return true;
    return false;
  };
  s.isCustomizable = more(s.fitting.bodies) || more(s.fitting.wheels) || more(s.fitting.accessories);
  return Option<CarSetup>(std::move(s));
}

// The defaults are readable whatever the slots say: a stored choice naming any part the car knows reads
// back; one that names a part the car no longer has reads as none (with a warning), and the car drives
// with its defaults.
CarsSkinModel::PrefValPtr<Option<CarsSkinModel::PartModels>> CarsSkinModel::savedCarRw(
    const std::string& carId, const CarSetup& setup, const Storage& storage) {
  // The fitting models come first and the defaults after them. A default that also fits is then
  // listed twice, which changes nothing, because reading takes the first model with the stored
  // key.
  PartModels::Known known;
  for (const auto& [type, models] : setup.fitting.bodies)
    known.bodies.insert(known.bodies.end(), models.begin(), models.end());
  for (const auto& [type, models] : setup.fitting.wheels)
    known.wheels.insert(known.wheels.end(), models.begin(), models.end());
  for (const auto& [type, models] : setup.fitting.accessories)
    known.accessories.insert(known.accessories.end(), models.begin(), models.end());
  known.bodies.push_back(setup.defaults.body);
  if (setup.defaults.rightWheels.isSome()) known.wheels.push_back(setup.defaults.rightWheels.get());
  if (setup.defaults.leftWheels.isSome()) known.wheels.push_back(setup.defaults.leftWheels.get());
  known.accessories.insert(known.accessories.end(), setup.defaults.accessories.begin(),
                           setup.defaults.accessories.end());
  // The car's identifier is the storage key, and a car with nothing stored starts with an empty
  // choice. Changing the identifier would leave the earlier choice behind under the old key.
  return storage->custom<Option<PartModels>>(carId, Option<PartModels>(), PartModels::rw(std::move(known)));
}

namespace {

Cars::PartUnlocksForAllCarsCfg unlockCfgOf(const Option<CustomizationInitData>& data) {
  return data.isSome() ? data.unsafeGetValue().cfg.partUnlocksForAllCarsCfg
                       : Cars::PartUnlocksForAllCarsCfg{};
}

// The result is none in two cases: the car has no look, or its look has no default body. Missing
// customisation data is no obstacle; the setup is then made with a default unlock cfg and without
// shared parts.
Option<CarsSkinModel::CarSetup> setupOf(const ICarDefinition& car,
                                        const Option<CustomizationInitData>& data) {
  const auto look = car.lookSetup();
  if (look.isNone()) return {};
  return CarsSkinModel::getFittingPartData(
      look.unsafeGetValue(), unlockCfgOf(data),
      data.isSome() ? Option<Cars::CarPartModels>(data.unsafeGetValue().sharedCarPartModels)
                    : Option<Cars::CarPartModels>());
}

// The choice is kept over the parts the car knows now, so a stored choice naming a part that is gone reads
// as none (the car then shows its defaults). A car without a readable look has nothing to choose.
Option<CarsSkinModel::Customization> customizationOf(const ICarDefinition& car,
                                                     const Option<CustomizationInitData>& data,
                                                     const Storage& storage) {
  // Without customisation data no preference is created, and updateCar tests for this same empty
  // option.
  if (data.isNone()) return {};
  const auto setup = setupOf(car, data);
  CarsSkinModel::Customization c{data.unsafeGetValue(), {}};
  c.currentSavedCarParts.parts =
      CarsSkinModel::savedCarRw(car.uniqueIdentifier(), setup.getOrElse(CarsSkinModel::CarSetup{}), storage);
  return Option<CarsSkinModel::Customization>(std::move(c));
}

CarsSkinModel::CurrentlyUsedCarParts currentPartsOf(const ICarDefinition& car,
                                                    const Option<CarsSkinModel::Customization>& c) {
  // The look is read once, here, and its defaults are copied into the mapping below. A later
  // change of the look does not reach the published value.
  const auto look = car.lookSetup();
  const Parts defaults = look.isSome() ? look.unsafeGetValue().defaults : Parts{};
  // With no preference to follow, the value is a constant holding the defaults.
  if (c.isNone()) return {W::Reactive::RxVal<Parts>::a(defaults)};
  // Each change of the preference is mapped again, so clearing the choice brings the defaults
  // back.
  return {RxValOps::map(c.unsafeGetValue().currentSavedCarParts.parts,
                        [defaults](const Option<PartModels>& saved) {
                          return saved.isSome() ? saved.unsafeGetValue().partsForSingleCar() : defaults;
                        })};
}

}  // namespace

// Members are initialised in the order the class declares them, not in the order of this list.
// customization has to come before binding, because it reads binding_ and the move then empties
// it. _isUnlocked needs binding for its key, isUnlocked needs _isUnlocked, and currentCarParts
// needs both binding and customization.
CarsSkinModel::CarsSkinModel(std::shared_ptr<const ICarDefinition> binding_, RxBool everythingInGameUnlocked,
                             const Storage& storage, const Option<CustomizationInitData>& customizationData)
    : customization(customizationOf(*binding_, customizationData, storage)),
      binding(std::move(binding_)),
      _isUnlocked(storage->boolean("car-permanent|" + binding->uniqueIdentifier(), false)),
      isUnlocked(RxValOps::zip(_isUnlocked, everythingInGameUnlocked,
                               [](bool stored, bool everything) { return stored || everything; })),
      currentCarParts(currentPartsOf(*binding, customization)) {}

// Does nothing for a car without customisation data. Setting the value updates currentCarParts,
// which is mapped from this preference; save() is then asked to store it. The models should come
// from this car's setup, since a key it does not know makes the whole stored choice unreadable
// later.
void CarsSkinModel::updateCar(const PartModels& partModels) {
  if (customization.isNone()) return;
  const auto& pref = customization.unsafeGetValue().currentSavedCarParts.parts;
  pref->setValue(Option<PartModels>(partModels));
  pref->save();
}

// The setup is computed afresh on each call, from the same initial data the constructor used, so a
// caller that needs it repeatedly should keep the result.
Option<CarsSkinModel::CarSetup> CarsSkinModel::getFittingPartData() const {
  return setupOf(*binding, customization.isSome()
                               ? Option<CustomizationInitData>(customization.unsafeGetValue().initData)
                               : Option<CustomizationInitData>());
}

// Sets just this car's stored flag. isUnlocked is combined from it and the game-wide one, so it
// turns true here and stays true when the game-wide unlock ends.
void CarsSkinModel::unlockPermanently() {
  _isUnlocked->setValue(true);
  _isUnlocked->save();
}

CarsSkinModel::Factory CarsSkinModel::createFactory(RxBool everythingInGameUnlocked, Storage storage,
                                                    Option<CustomizationInitData> customization) {
  // The cache sits behind a shared pointer so that copies of the returned function use the same
  // models. Its key is the car's raw address; each cached model takes a shared pointer to its car,
  // so that address cannot pass to another car while the entry exists.
  auto cache = std::make_shared<std::unordered_map<const ICarDefinition*, std::shared_ptr<CarsSkinModel>>>();
  return [cache, everythingInGameUnlocked, storage,
          customization](const std::shared_ptr<const ICarDefinition>& car) {
    // The lookup adds an empty entry for a new car, and the reference lets the next step fill it
    // in place. The test is for an empty pointer, not a missing key, so if building a model
    // throws, the next call tries again.
    auto& model = (*cache)[car.get()];
    if (!model)
      model = std::make_shared<CarsSkinModel>(car, everythingInGameUnlocked, storage, customization);
    return model;
  };
}

}  // namespace Assets::Code::Models
