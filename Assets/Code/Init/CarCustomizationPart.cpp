#include "Assets/Code/Init/CarCustomizationPart.hpp"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "Assets/Code/Cars/CarBinding.hpp"
#include "Assets/Code/Cars/CarPartSpritesReference.hpp"
#include "Assets/Code/Cars/CarParts.hpp"
#include "Assets/Code/Cars/CarSprites.hpp"
#include "Assets/Code/Cars/CarSpritesDisplay.hpp"
#include "Assets/Code/Configuration/DefaultGameConfigs.hpp"
#include "Assets/Code/Init/CarBindingDefinition.hpp"
#include "Assets/Code/Screens/CarCustomization/CarCustomizationScreen.hpp"
#include "Assets/Code/Screens/Core/ForwardedScreen.hpp"
#include "Assets/Code/Worlds/WorldBinding.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefVal.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/ResetRegistry.hpp"
#include "engine/data/JsonFieldReader.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/AssetField.hpp"
#include "engine/render/Sprite.hpp"

namespace Assets::Code::Init::CarCustomization {

namespace W = com::quillbeam::WrenLib;
namespace CC = Assets::Code::Screens::CarCustomization;
template <class A>
using Option = W::Functional::Option<A>;

namespace {

void logError(const std::string& m) {
  W::Logger::ILogExts::error(*W::Logger::Log::d(), m);
}

Cars::PartUnlocksForAllCarsCfg unlockCfg() {
  const auto cfg = Configuration::DefaultGameConfigs::voxs()->carCustomization();
  return cfg.isSome() ? cfg.unsafeGetValue().partUnlocksForAllCarsCfg : Cars::PartUnlocksForAllCarsCfg{};
}

Option<Cars::CarPartModels>& sharedParts() {
  static Option<Cars::CarPartModels> shared;
  static const bool joined = engine::ResetRegistry::join([] { sharedParts() = {}; });
  (void)joined;
  return shared;
}

// The placements of a look as its template states them. References to the look's own objects (the spots)
// stay empty: only the parts and colours the placements name are wanted, and no copy of the look is made.
struct LookPlacements {
  Cars::CarSprites::BodyPlacement bodyPlacement;
  Cars::CarOption<Cars::CarSprites::WheelPlacements> leftWheelPlacements, rightWheelPlacements;
  std::vector<Cars::CarSprites::AccessoryPlacementGroup> accessoryPlacementsGroups;
  void fields(engine::FieldVisitor& v) {
    v.field("bodyPlacement", bodyPlacement);
    v.field("leftWheelPlacements", leftWheelPlacements);
    v.field("rightWheelPlacements", rightWheelPlacements);
    v.field("accessoryPlacementsGroups", accessoryPlacementsGroups);
  }
};

class AssetsOnly final : public engine::RefResolver {
 public:
  bool resolve(const nlohmann::json& value, engine::ObjectRefField& field, std::string& error) override {
    const auto asset = value.find("asset");
    if (asset == value.end()) return true;  // an object of the look
    if (!asset->is_string()) {
      error = "expected {\"asset\": \"path\"}";
      return false;
    }
    engine::DataReport inner;
    engine::AssetType type{&field.type(), [&field](const engine::Object& o) { return field.accepts(o); }};
    engine::Object* target = engine::Resources::instance().loadAsset(asset->get<std::string>(), type, inner);
    if (!target) {
      error = "asset \"" + asset->get<std::string>() + "\" not found";
      return false;
    }
    return field.set(target);
  }
};

Option<LookSetup> readLook(const Cars::CarBinding& car, engine::DataReport& report) {
  const auto* look = car.sprites();
  if (!look) return {};
  const auto& root = look->root();
  const auto components = root.find("components");
  if (components == root.end() || !components->is_array()) return {};
  for (const auto& c : *components) {
    if (!c.is_object() || c.value("type", "") != "CarSprites") continue;
    LookPlacements p;
    AssetsOnly refs;
    engine::DataReport fields;
    engine::JsonFieldReader reader(c, fields, look->file(), "/" + look->name() + ":CarSprites", &refs);
    p.fields(reader);
    // Keys of the component's other fields are not read here; only faults of the placements count.
    for (const auto& issue : fields.issues())
      if (issue.message.find("unknown field") == std::string::npos) report.add(issue);
    LookSetup s;
    s.defaults.body = Parts::Body::a(p.bodyPlacement.defaultPart.get(), p.bodyPlacement.getDefaultColor());
    const auto wheels = [](const Cars::CarOption<Cars::CarSprites::WheelPlacements>& side) {
      return side.isSome() ? Option<Parts::Wheel>(
                                 Parts::Wheel::a(side.get().defaultPart.get(), side.get().getDefaultColor()))
                           : Option<Parts::Wheel>();
    };
    s.defaults.rightWheels = wheels(p.rightWheelPlacements);
    s.defaults.leftWheels = wheels(p.leftWheelPlacements);
    s.hasRightWheels = p.rightWheelPlacements.isSome();
    s.hasLeftWheels = p.leftWheelPlacements.isSome();
    for (const auto& g : p.accessoryPlacementsGroups) {
      if (g.defaultPart.isSome() && g.defaultPart.get())
        s.defaults.accessories.insert(Parts::Accessory::a(g.defaultPart.get().get(), g.getDefaultColor()));
      std::vector<std::string> types;
      for (const auto& pl : g.placements) types.push_back(pl.type);
      s.accessorySlots.push_back(std::move(types));
    }
    return Option<LookSetup>(std::move(s));
  }
  return {};
}

Option<LookSetup> readLook(const Cars::CarBinding& car) {
  engine::DataReport ignored;
  return readLook(car, ignored);
}

std::string typeName(const Cars::CarPartBinding& part) {
  return part.type() ? part.type()->name() : std::string();
}

// The part in every colour of its palettes and in `own` (a colour no palette holds is offered too); each
// model once, in palette order.
template <class M, class B>
std::vector<std::shared_ptr<M>> colourModels(const B& binding, Option<const Cars::ColorData*> own) {
  std::vector<std::shared_ptr<M>> out;
  for (auto& m : M::createAllColorModels(binding, own, unlockCfg()))
    if (std::find(out.begin(), out.end(), m) == out.end()) out.push_back(m);
  return out;
}

template <class M>
void addToGroup(CC::PartsByType<M>& into, const std::vector<std::shared_ptr<M>>& models) {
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
  std::vector<std::shared_ptr<M>> out(models.begin(), models.end());
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->prefKey() < b->prefKey(); });
  return out;
}

std::shared_ptr<W::Data::PrefVal<Option<PartModels>>> prefOf(const std::string& carId,
                                                             const CarSetup& setup) {
  static std::map<std::string, std::shared_ptr<W::Data::PrefVal<Option<PartModels>>>> prefs;
  static const bool joined = engine::ResetRegistry::join([] { prefs.clear(); });
  (void)joined;
  if (auto it = prefs.find(carId); it != prefs.end()) return it->second;
  PartModels::Known known;
  for (const auto& [type, models] : setup.fitting.bodies)
    known.bodies.insert(known.bodies.end(), models.begin(), models.end());
  for (const auto& [type, models] : setup.fitting.wheels)
    known.wheels.insert(known.wheels.end(), models.begin(), models.end());
  for (const auto& [type, models] : setup.fitting.accessories)
    known.accessories.insert(known.accessories.end(), models.begin(), models.end());
  // The defaults are always readable, whatever the slots say.
  known.bodies.push_back(setup.defaults.body);
  if (setup.defaults.rightWheels.isSome()) known.wheels.push_back(setup.defaults.rightWheels.get());
  if (setup.defaults.leftWheels.isSome()) known.wheels.push_back(setup.defaults.leftWheels.get());
  known.accessories.insert(known.accessories.end(), setup.defaults.accessories.begin(),
                           setup.defaults.accessories.end());
  auto pref = W::Data::PrefVal<>::player()->custom<Option<PartModels>>(carId, Option<PartModels>(),
                                                                       PartModels::rw(std::move(known)));
  prefs.emplace(carId, pref);
  return pref;
}

}  // namespace

const Cars::CarBinding* definitionOf(const Models::ICarDefinition& car) {
  return CarBindingDefinition::of(car);
}

const Cars::CarBinding* definitionById(const std::string& carId) {
  // An id is a plain name: it must not reach outside the folder.
  if (carId.empty() || carId.find_first_of("/\\.") != std::string::npos) return nullptr;
  return engine::Resources::instance().load<Cars::CarBinding>("Cars/Definitions/" + carId);
}

std::string title(const Models::ICarDefinition& car) {
  const auto* d = definitionOf(car);
  return d && !d->title().empty() ? d->title() : car.uniqueIdentifier();
}

engine::Template* physics(const Models::ICarDefinition& car) {
  const auto* d = definitionOf(car);
  return d ? d->carPrefabOverride() : nullptr;
}

std::shared_ptr<engine::Sprite> picture(const Models::ICarDefinition& car) {
  const auto* d = definitionOf(car);
  if (!d || d->uniqueIdentifier().empty() || d->uniqueIdentifier().find_first_of("/\\.") != std::string::npos)
    return nullptr;
  return engine::sharedFrom(
      engine::Resources::instance().load<engine::Sprite>("Cars/Art/Icons/" + d->uniqueIdentifier()));
}

Option<LookSetup> lookSetupOf(const Cars::CarBinding& car) {
  static std::map<const Cars::CarBinding*, Option<LookSetup>> looks;
  static const bool joined = engine::ResetRegistry::join([] { looks.clear(); });
  (void)joined;
  if (auto it = looks.find(&car); it != looks.end()) return it->second;
  auto s = readLook(car);
  looks.emplace(&car, s);
  return s;
}

void setSharedParts(Option<Cars::CarPartModels> shared) {
  sharedParts() = std::move(shared);
}

Option<CarSetup> setupOf(const Cars::CarBinding& car) {
  const auto look = lookSetupOf(car);
  if (look.isNone()) return {};
  const LookSetup& l = look.unsafeGetValue();
  if (!l.defaults.body.binding) return {};
  CarSetup s;
  s.hasRightWheels = l.hasRightWheels;
  s.hasLeftWheels = l.hasLeftWheels;
  const auto cfg = unlockCfg();
  const auto& body = l.defaults.body;
  s.defaults.body = Cars::BodyPartModel::a(Cars::BodyPartModel::Pair::a(body.binding, body.colorOpt), cfg);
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
  std::vector<const Cars::CarPartType*> wheelTypes;
  for (const auto& w : {s.defaults.rightWheels, s.defaults.leftWheels})
    if (w.isSome()) wheelTypes.push_back(w.get()->binding().type());
  const auto fitsWheel = [&wheelTypes](const Cars::CarPartType* t) {
    return std::find(wheelTypes.begin(), wheelTypes.end(), t) != wheelTypes.end();
  };
  const auto accessorySlot = [&l](const Cars::CarPartBinding& part) -> int {
    const std::string name = typeName(part);
    for (std::size_t i = 0; i < l.accessorySlots.size(); ++i)
      if (std::find(l.accessorySlots[i].begin(), l.accessorySlots[i].end(), name) !=
          l.accessorySlots[i].end())
        return static_cast<int>(i);
    return -1;
  };

  // The car's own parts first, in their palettes' order, then the shared ones.
  addToGroup(s.fitting.bodies, colourModels<Cars::BodyPartModel>(*body.binding, body.colorOpt));
  for (const auto& w : {l.defaults.rightWheels, l.defaults.leftWheels})
    if (w.isSome() && w.get().binding)
      addToGroup(s.fitting.wheels, colourModels<Cars::WheelPartModel>(*w.get().binding, w.get().colorOpt));
  std::vector<const Parts::Accessory*> ownAccessories;
  for (const auto& a : l.defaults.accessories) ownAccessories.push_back(&a);
  std::sort(ownAccessories.begin(), ownAccessories.end(),
            [](const auto* x, const auto* y) { return typeName(*x->binding) < typeName(*y->binding); });
  for (const auto* a : ownAccessories)
    if (a->binding && accessorySlot(*a->binding) >= 0)
      addToGroup(s.fitting.accessories, colourModels<Cars::AccessoryPartModel>(*a->binding, a->colorOpt));
  if (sharedParts().isSome()) {
    const auto& shared = sharedParts().unsafeGetValue();
    for (const auto& m : byKey(shared.bodyPartModels))
      if (m->binding().type() == bodyType) addToGroup(s.fitting.bodies, {m});
    for (const auto& m : byKey(shared.wheelPartModels))
      if (fitsWheel(m->binding().type())) addToGroup(s.fitting.wheels, {m});
    for (const auto& m : byKey(shared.accessoryPartModels))
      if (accessorySlot(m->binding()) >= 0) addToGroup(s.fitting.accessories, {m});
  }
  // One slot per accessory group, over the part types found for it.
  for (std::size_t i = 0; i < l.accessorySlots.size(); ++i) {
    CC::CarPartSlot slot;
    for (const auto& [type, models] : s.fitting.accessories)
      if (!models.empty() && accessorySlot(models.front()->binding()) == static_cast<int>(i))
        slot.types.push_back(type);
    s.fitting.accessorySlots.slots.push_back(std::move(slot));
  }
  auto more = [](const auto& groups) {
    for (const auto& [type, models] : groups)
      if (models.size() > 1) return true;
    return false;
  };
  s.isCustomizable = more(s.fitting.bodies) || more(s.fitting.wheels) || more(s.fitting.accessories);
  return Option<CarSetup>(std::move(s));
}

Option<PartModels> savedParts(const Cars::CarBinding& car) {
  auto setup = setupOf(car);
  if (setup.isNone()) return {};
  return prefOf(car.uniqueIdentifier(), setup.unsafeGetValue())->value();
}

void saveParts(const Cars::CarBinding& car, const PartModels& parts) {
  auto setup = setupOf(car);
  if (setup.isNone()) return;
  auto pref = prefOf(car.uniqueIdentifier(), setup.unsafeGetValue());
  pref->setValue(Option<PartModels>(parts));
  pref->save();
}

Option<Parts> currentParts(const Cars::CarBinding& car) {
  const auto saved = savedParts(car);
  if (saved.isSome()) return Option<Parts>(saved.unsafeGetValue().partsForSingleCar());
  const auto look = lookSetupOf(car);
  if (look.isNone()) return {};
  return Option<Parts>(look.unsafeGetValue().defaults);
}

Option<Cars::BaseCar::CarInitData> lookWith(const Cars::CarBinding& car, const Parts& parts) {
  if (!car.sprites() || !parts.body.binding) return {};
  Cars::BaseCar::CarInitData data;
  data.carSpritesPrefab = engine::Handle<engine::Template>(car.sprites());
  try {
    Cars::CarSprites::LoaderArgs args;
    args.parts = parts;
    data.spawnCarParts = Cars::CarSprites::loadCarPartsSpawner(args);
  } catch (const std::exception& e) {
    logError("The car " + car.uniqueIdentifier() + " cannot be assembled: " + e.what());
    return {};
  }
  return Option<Cars::BaseCar::CarInitData>(data);
}

Option<Cars::BaseCar::CarInitData> look(const Cars::CarBinding& car) {
  const auto parts = currentParts(car);
  if (parts.isNone()) return {};
  return lookWith(car, parts.unsafeGetValue());
}

Option<Cars::BaseCar::CarInitData> look(const Models::ICarDefinition& car) {
  const auto* d = definitionOf(car);
  return d ? look(*d) : Option<Cars::BaseCar::CarInitData>();
}

Option<Cars::BaseCar::CarInitData> lookById(const std::string& carId) {
  const auto* d = definitionById(carId);
  return d ? look(*d) : Option<Cars::BaseCar::CarInitData>();
}

std::vector<std::string> assemblyFaults(const Cars::CarBinding& car) {
  std::vector<std::string> out;
  if (!car.sprites()) {
    out.push_back("has no sprites template");
    return out;
  }
  engine::DataReport report;
  const auto look = readLook(car, report);
  for (const auto& issue : report.issues()) out.push_back("its look's " + issue.field + ": " + issue.message);
  if (look.isNone()) {
    out.push_back("its sprites template has no CarSprites on its root");
    return out;
  }
  const auto& l = look.unsafeGetValue();
  if (!l.defaults.body.binding) out.push_back("its look names no default body");
  if (l.hasRightWheels && l.defaults.rightWheels.isSome() && !l.defaults.rightWheels.get().binding)
    out.push_back("its look names no default right wheel");
  if (l.hasLeftWheels && l.defaults.leftWheels.isSome() && !l.defaults.leftWheels.get().binding)
    out.push_back("its look names no default left wheel");
  const auto check = [&out](const Cars::CarPartBinding* part, const char* what) {
    if (!part) return;
    if (!part->type()) out.push_back(std::string("its ") + what + " has no part type");
    try {
      if (!Cars::CarPartSpritesLoaders::partLoader(*part)->loadSync().alive())
        out.push_back(std::string("its ") + what + " has no sprites (CarParts/" + part->guid().text() + ")");
    } catch (const std::exception& e) {
      out.push_back(std::string("its ") + what + "'s sprites cannot be loaded: " + e.what());
    }
  };
  check(l.defaults.body.binding, "body");
  if (l.defaults.rightWheels.isSome()) check(l.defaults.rightWheels.get().binding, "right wheel");
  if (l.defaults.leftWheels.isSome()) check(l.defaults.leftWheels.get().binding, "left wheel");
  for (const auto& a : l.defaults.accessories) {
    check(a.binding, "accessory");
    if (a.binding && a.binding->type()) {
      bool placed = false;
      for (const auto& slot : l.accessorySlots)
        placed = placed || std::find(slot.begin(), slot.end(), typeName(*a.binding)) != slot.end();
      if (!placed)
        out.push_back("its accessory of type " + typeName(*a.binding) + " has no placement on the look");
    }
  }
  return out;
}

namespace {

using Refresh = CC::CarCustomizationScreen::Init::RefreshInit;

// The customisation's runtime behind the part's view of it: every screen operation goes to the screen, the
// view translates the customisation's results.
template <class Inner, class Seam>
class EconomySeam : public Screens::ForwardedScreen<Inner>, public Seam {
 public:
  explicit EconomySeam(std::shared_ptr<Inner> inner) : Screens::ForwardedScreen<Inner>(std::move(inner)) {}
  Option<Screens::IScreenWithCoinsView*> asScreenWithCoinsView() override {
    return this->backing->asScreenWithCoinsView();
  }
  void Dispose() override { this->backing->Dispose(); }
  std::string screenText() const override { return this->backing->screenText(); }
};

class Visit final : public EconomySeam<Refresh, ScreensPart::ICustomizationVisit> {
 public:
  explicit Visit(std::shared_ptr<Refresh> inner) : EconomySeam(std::move(inner)) {
    backing->visit().onSelectionCompleted = [done = done_](const CC::CustomizationResult& r) {
      done->push(ScreensPart::CustomizationResult{std::make_shared<const PartModels>(r.parts), r.goToPlay});
    };
  }
  bool handleBack() override { return backing->handleBack(); }
  ScreensPart::Obs<ScreensPart::CustomizationResult> selectionCompleted() override { return done_; }

 private:
  std::shared_ptr<W::Reactive::Subject<ScreensPart::CustomizationResult>> done_ =
      W::Reactive::Subject<ScreensPart::CustomizationResult>::a();
};

class Screen final
    : public EconomySeam<CC::CarCustomizationScreen::Init, ScreensPart::ICarCustomizationScreen> {
 public:
  Screen(std::shared_ptr<CC::CarCustomizationScreen::Init> inner, ScreenArgs args)
      : EconomySeam(std::move(inner)), args_(std::move(args)) {}
  bool isCustomizable(const Models::CarsSkinModel& car) override {
    const auto* d = car.binding ? definitionOf(*car.binding) : nullptr;
    if (!d) return false;
    const auto s = setupOf(*d);
    return s.isSome() && s.unsafeGetValue().isCustomizable;
  }
  // A world that sets no background data skips the garage; a world that is not a world binding keeps it.
  bool hasBackgroundData(const Models::WorldModel& world) override {
    const auto* binding = dynamic_cast<const WorldBinding*>(world.binding.get());
    return binding == nullptr || binding->commonParams().customizationBackgroundData().isSome();
  }
  std::shared_ptr<ScreensPart::ICustomizationVisit> visit(const ScreensPart::CarPtr& car,
                                                          const ScreensPart::WorldPtr& world) override {
    const std::string id = car->binding->uniqueIdentifier();
    const auto* definition = definitionOf(*car->binding);
    if (!definition) throw std::invalid_argument("The car " + id + " has no definition to customise");
    auto setup = setupOf(*definition).getOrElse(CarSetup{});
    Refresh::Args a;
    a.carId = id;
    a.carTitle = title(*car->binding);
    a.fitting = setup.fitting;
    // The selected world's garage behind the car.
    if (const auto* binding = world ? dynamic_cast<const WorldBinding*>(world->binding.get()) : nullptr)
      a.backgroundData = binding->commonParams().customizationBackgroundData().getOrElse(
          Cars::CustomizationBackgroundData{});
    a.defaultParts = setup.defaults;
    a.initialParts = savedParts(*definition).getOrElse(setup.defaults);
    a.hasRightWheels = setup.hasRightWheels;
    a.hasLeftWheels = setup.hasLeftWheels;
    a.everythingUnlocked =
        args_.everythingUnlocked ? args_.everythingUnlocked : W::Reactive::RxVal<bool>::a(false);
    auto buy = args_.buyPart;
    a.services.unlockPartWithCoins = [buy](const CC::UnlockPartData& d) {
      if (buy) buy(d.uniqueId, d.price, d.unlock);
    };
    auto pref = prefOf(id, setup);
    a.services.flushPrefs = [pref] { pref->save(); };
    a.services.logError = logError;
    a.services.playSetSound = args_.playSetSound;
    a.services.playLockedSound = args_.playLockedSound;
    a.services.report = args_.report;
    a.services.engineRandom = [](std::size_t n) {
      return static_cast<std::size_t>(engine::Random::global().range(0, static_cast<int>(n)));
    };
    // The car as it will drive, drawn again for every choice.
    a.showCar = [car, definition](const PartModels& parts, engine::RectTransform& parent) {
      for (std::size_t i = parent.sceneObject().childCount(); i-- > 0;)
        if (parent.sceneObject().child(i).getComponent<Cars::CarSpritesDisplay>())
          parent.sceneObject().child(i).destroy();
      auto chosen = std::make_shared<Parts>(parts.partsForSingleCar());
      Cars::CarMenuLooks looks = [definition, chosen](const Models::CarsSkinModel&) {
        Cars::CarMenuLook l;
        lookWith(*definition, *chosen)
            .voidFold([] {},
                      [&l](const Cars::BaseCar::CarInitData& d) {
                        l.prefab = d.carSpritesPrefab;
                        l.spawnParts = d.spawnCarParts;
                      });
        return l;
      };
      auto& o = parent.sceneObject().createChild("Car");
      o.addComponent<engine::RectTransform>().setSizeDelta({10, 10});
      auto& display = o.addComponent<Cars::CarSpritesDisplay>();
      display.showCarSprite->setValue(true);
      display.setCarWithCurrentParts(car, looks, 60);
    };
    a.tutorialWatched = CC::CarCustomizationScreen::tutorialWatched(*W::Data::PrefVal<>::player());
    return std::make_shared<Visit>(std::make_shared<Refresh>(backing, std::move(a)));
  }

 private:
  ScreenArgs args_;
};

}  // namespace

std::shared_ptr<ScreensPart::ICarCustomizationScreen> buildScreen(const ScreenArgs& args) {
  auto* t = engine::Resources::instance().load<engine::Template>("Screens/CarCustomizationScreen");
  if (!t) throw std::runtime_error("GameScreensPart: no template for the customisation screen");
  engine::DataReport report;
  auto* o = t->instantiate(args.parent->sceneObject().scene(), args.parent, report);
  if (!o)
    throw std::runtime_error("GameScreensPart: the customisation screen did not build: " + report.text());
  auto* backing = o->getComponent<CC::CarCustomizationScreen>();
  if (!backing)
    throw std::runtime_error("GameScreensPart: the customisation template has no CarCustomizationScreen");
  auto screen = std::make_shared<CC::CarCustomizationScreen::Init>(
      *backing, Configuration::DefaultGameConfigs::voxs()->carCustomization());
  o->setActive(false);
  return std::make_shared<Screen>(screen, args);
}

void updateCar(const ScreensPart::CarPtr& car, const ScreensPart::CustomizationResult& result) {
  if (!car || !result.parts) return;
  if (const auto* d = car->binding ? definitionOf(*car->binding) : nullptr) saveParts(*d, *result.parts);
}

}  // namespace Assets::Code::Init::CarCustomization
