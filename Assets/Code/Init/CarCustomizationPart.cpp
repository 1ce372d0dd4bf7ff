/*
 * Works out how a car looks and runs the screen where that look is changed. A look's JSON is read
 * for default parts and accessory slots and cached per car; currentParts prefers the parts of a
 * live tracked model and falls back to those defaults, and lookWith pairs them with the sprites
 * template as data a car can be spawned from. buildScreen makes the customisation screen, whose
 * visit packs setup, saved parts and callbacks for one car. Both caches are keyed by address, so a
 * handle is checked before an entry is used.
 */
#include "Assets/Code/Init/CarCustomizationPart.hpp"

#include "Assets/Code/Models/CarsSkinModel.hpp"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "Assets/Code/Cars/CarBinding.hpp"
#include "Assets/Code/Cars/CarBindingDefinition.hpp"
#include "Assets/Code/Cars/CarPartSpritesReference.hpp"
#include "Assets/Code/Cars/CarSprites.hpp"
#include "Assets/Code/Cars/CarSpritesDisplay.hpp"
#include "Assets/Code/Configuration/DefaultGameConfigs.hpp"
#include "Assets/Code/Models/CarParts/CarParts.hpp"
#include "Assets/Code/Screens/CarCustomization/CarCustomizationScreen.hpp"
#include "Assets/Code/Screens/Core/ForwardedScreen.hpp"
#include "Assets/Code/Worlds/WorldBinding.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefVal.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILogExts.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/core/Handle.hpp"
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

// Loads references that name an asset and accepts the others without setting them, so a link
// inside the look is no fault. find gives end() for a value that is not an object too, so such a
// value is also accepted.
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

// Reads the placements from the first component of type CarSprites on the template's root and
// stops there. None means the car has no sprites template or its root has no such component; a
// look with missing default parts still gives a setup, with null bindings in it.
Option<LookSetup> readLook(const Cars::CarBinding& car, engine::DataReport& report) {
  const auto* look = car.sprites();
  if (!look) return {};
  const auto& root = look->root();
  const auto components = root.find("components");
  if (components == root.end() || !components->is_array()) return {};
  for (const auto& c : *components) {
    // value() throws on JSON that is not an object, so is_object has to be tested first.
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
    // Keeps two cases apart: a side the look does not have gives none, while a side without a
    // default part gives a wheel whose binding is null, which assemblyFaults reports.
    const auto wheels = [](const Cars::CarOption<Cars::CarSprites::WheelPlacements>& side) {
      return side.isSome() ? Option<Parts::Wheel>(
                                 Parts::Wheel::a(side.get().defaultPart.get(), side.get().getDefaultColor()))
                           : Option<Parts::Wheel>();
    };
    s.defaults.rightWheels = wheels(p.rightWheelPlacements);
    s.defaults.leftWheels = wheels(p.leftWheelPlacements);
    s.hasRightWheels = p.rightWheelPlacements.isSome();
    s.hasLeftWheels = p.leftWheelPlacements.isSome();
    // Every group adds a slot list, with or without a default accessory. A group placing "hat" and
    // "helmet" with no default adds {"hat", "helmet"} to accessorySlots and nothing to the
    // defaults.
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

// The assets a cached value points into, held as handles: a handle tells when its asset has been unloaded,
// and a new asset that took the old one's address is not it. A value is served only while all of them live.
struct AssetsInUse {
  engine::Handle<engine::Object> car;
  std::vector<engine::Handle<engine::Object>> named;

  explicit AssetsInUse(const Cars::CarBinding& c) : car(handleOf(&c)) {}
  static engine::Handle<engine::Object> handleOf(const engine::Object* o) {
    return engine::Handle<engine::Object>(const_cast<engine::Object*>(o));
  }
  void add(const engine::Object* binding, const Cars::PartOption<const Cars::ColorData*>& colorOpt) {
    named.push_back(handleOf(binding));
    if (colorOpt.isSome()) named.push_back(handleOf(colorOpt.get()));
  }
  template <class Model>
  void addModel(const Model& m) {
    if (m) add(&m->binding(), m->colorOpt());
  }
  bool liveFor(const Cars::CarBinding& c) const {
    return car.get() == &c &&
           std::all_of(named.begin(), named.end(), [](const auto& h) { return h.alive(); });
  }
};

// A car whose look could not be read gets a list with just its own handle, so that none is cached
// as well and the read is not repeated while the car lives.
AssetsInUse assetsOf(const Cars::CarBinding& car, const Option<LookSetup>& look) {
  AssetsInUse in(car);
  if (look.isNone()) return in;
  const auto& d = look.unsafeGetValue().defaults;
  in.add(d.body.binding, d.body.colorOpt);
  for (const auto& w : {d.rightWheels, d.leftWheels})
    if (w.isSome()) in.add(w.get().binding, w.get().colorOpt);
  for (const auto& a : d.accessories) in.add(a.binding, a.colorOpt);
  return in;
}

using ModelPtr = std::shared_ptr<Models::CarsSkinModel>;

// Each car's model, by its definition; the handle tells a definition that took an unloaded one's address.
struct TrackedModel {
  engine::Handle<engine::Object> car;
  std::weak_ptr<Models::CarsSkinModel> model;
};

std::map<const Cars::CarBinding*, TrackedModel>& trackedModels() {
  static std::map<const Cars::CarBinding*, TrackedModel> models;
  // Being a function-local static, this registers the clearing once, however often the function is
  // called.
  static const bool joined = engine::ResetRegistry::join([] { trackedModels().clear(); });
  (void)joined;
  return models;
}

}  // namespace

const Cars::CarBinding* definitionOf(const Models::ICarDefinition& car) {
  return CarBindingDefinition::of(car);
}

// "coupe" loads Cars/Definitions/coupe; "a/b", ".." and "v1.2" give null without asking the
// loader.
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

// The identifier becomes part of a resource path here as well, so it must pass the same test as in
// definitionById.
std::shared_ptr<engine::Sprite> picture(const Models::ICarDefinition& car) {
  const auto* d = definitionOf(car);
  if (!d || d->uniqueIdentifier().empty() || d->uniqueIdentifier().find_first_of("/\\.") != std::string::npos)
    return nullptr;
  return engine::sharedFrom(
      engine::Resources::instance().load<engine::Sprite>("Cars/Art/Icons/" + d->uniqueIdentifier()));
}

// An entry is served while the car and the assets named in its look are alive; otherwise the
// template is read again. The caller gets a copy, so a later refresh of the cache does not change
// a setup already handed out.
Option<LookSetup> lookSetupOf(const Cars::CarBinding& car) {
  struct Cached {
    AssetsInUse assets;
    Option<LookSetup> look;
  };
  static std::map<const Cars::CarBinding*, Cached> looks;
  static const bool joined = engine::ResetRegistry::join([] { looks.clear(); });
  (void)joined;
  if (auto it = looks.find(&car); it != looks.end() && it->second.assets.liveFor(car)) return it->second.look;
  std::erase_if(looks, [](const auto& e) { return !e.second.assets.car.alive(); });
  auto s = readLook(car);
  // insert would keep a stale entry under the same address, so the entry is assigned over. The
  // list of assets is built from s, and s is copied because it is returned next.
  looks.insert_or_assign(&car, Cached{assetsOf(car, s), s});
  return s;
}

// Wraps a factory so that a model it makes can later be found by its car's definition. A second
// model for the same car replaces the first in the map; a null car or one without a definition is
// still passed to the factory but not tracked.
Models::CarsSkinModel::Factory trackModels(Models::CarsSkinModel::Factory factory) {
  return [factory = std::move(factory)](const std::shared_ptr<const Models::ICarDefinition>& car) {
    auto model = factory(car);
    if (const auto* d = car ? definitionOf(*car) : nullptr)
      trackedModels().insert_or_assign(d, TrackedModel{AssetsInUse::handleOf(d), model});
    return model;
  };
}

// Null has three causes: the car was never tracked, its address now belongs to another definition,
// or the model has expired.
ModelPtr modelOf(const Cars::CarBinding& car) {
  const auto it = trackedModels().find(&car);
  if (it == trackedModels().end() || it->second.car.get() != &car) return nullptr;
  return it->second.model.lock();
}

// A live model decides alone: if its body has no binding the answer is none, and the defaults are
// not tried. They serve just the cars without a live model.
Option<Parts> currentParts(const Cars::CarBinding& car) {
  if (const auto model = modelOf(car)) {
    auto parts = model->currentCarParts.parts->value();
    return parts.body.binding ? Option<Parts>(std::move(parts)) : Option<Parts>();
  }
  const auto look = lookSetupOf(car);
  if (look.isNone()) return {};
  return Option<Parts>(look.unsafeGetValue().defaults);
}

// Needs a sprites template and a body with a binding. The spawner loader may throw, and the catch
// turns that into a logged error and none, so callers have one failure case to handle.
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

// Collects faults as readable text; an empty list means none was found. It returns early when
// there is no template or no CarSprites, since the later checks need the setup. The look is read
// afresh because lookSetupOf drops the reader's findings.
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
  // A null part is skipped because the missing defaults were listed above. The try keeps a part
  // that fails to load from ending the run: it becomes one more line and the next part is checked.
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
    // A part without a type was already listed by check. With slots {"hat", "helmet"} and
    // {"flag"}, an accessory of type "flag" is placed and one of type "horn" is reported.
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
    // The handler captures the subject and not this, so it stays valid if it outlives the Visit.
    // The parts are copied into shared constant storage, which lets a listener keep them after the
    // callback's reference is gone.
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
  // Only a car whose choice can be stored: without the edition's customisation it keeps its defaults.
  bool isCustomizable(const Models::CarsSkinModel& car) override {
    // The binding is tested before it is dereferenced, and a car without a definition is refused
    // here because visit would throw for it.
    if (car.customization.isNone() || !car.binding || !definitionOf(*car.binding)) return false;
    const auto s = car.getFittingPartData();
    return s.isSome() && s.unsafeGetValue().isCustomizable;
  }
  // A world that sets no background data skips the garage; a world that is not a world binding keeps it.
  bool hasBackgroundData(const Models::WorldModel& world) override {
    const auto* params = world.binding->sharedSettings();
    return params == nullptr || params->customizationBackgroundData().isSome();
  }
  // Gathers what one stay on the screen needs. The car and its binding must not be null, as they
  // are dereferenced at once, while a null world merely leaves the background data at its default.
  std::shared_ptr<ScreensPart::ICustomizationVisit> visit(const ScreensPart::CarPtr& car,
                                                          const ScreensPart::WorldPtr& world) override {
    const std::string id = car->binding->uniqueIdentifier();
    const auto* definition = definitionOf(*car->binding);
    if (!definition) throw std::invalid_argument("The car " + id + " has no definition to customise");
    auto setup = car->getFittingPartData().getOrElse(CarSetup{});
    Refresh::Args a;
    a.carId = id;
    a.carTitle = title(*car->binding);
    a.fitting = setup.fitting;
    // The selected world's garage behind the car.
    if (const auto* params = world ? world->binding->sharedSettings() : nullptr)
      a.backgroundData = params->customizationBackgroundData().getOrElse(Cars::CustomizationBackgroundData{});
    a.defaultParts = setup.defaults;
    // saved is null for a car without customisation. The visit then starts from the defaults, as
    // it does when nothing has been saved yet, and flushPrefs does nothing.
    const auto saved = car->customization.isSome()
                           ? car->customization.unsafeGetValue().currentSavedCarParts.parts
                           : nullptr;
    a.initialParts = saved ? saved->value().getOrElse(setup.defaults) : setup.defaults;
    a.hasRightWheels = setup.hasRightWheels;
    a.hasLeftWheels = setup.hasLeftWheels;
    a.everythingUnlocked =
        args_.everythingUnlocked ? args_.everythingUnlocked : W::Reactive::RxVal<bool>::a(false);
    // Copied so that the callback does not reach into this object. With no buyPart set, the
    // purchase is dropped and d.unlock is not called.
    auto buy = args_.buyPart;
    a.services.unlockPartWithCoins = [buy](const CC::UnlockPartData& d) {
      if (buy) buy(d.uniqueId, d.price, d.unlock);
    };
    a.services.flushPrefs = [saved] {
      if (saved) saved->save();
    };
    a.services.logError = logError;
    a.services.playSetSound = args_.playSetSound;
    a.services.playLockedSound = args_.playLockedSound;
    a.services.report = args_.report;
    a.services.engineRandom = [](std::size_t n) {
      return static_cast<std::size_t>(engine::Random::global().range(0, static_cast<int>(n)));
    };
    // The car as it will drive, drawn again for every choice.
    a.showCar = [car, definition](const PartModels& parts, engine::RectTransform& parent) {
      // i-- > 0 walks an unsigned index down: three children are visited as 2, 1, 0. Going
      // backwards, a removed child does not shift those still to come, and children without a
      // CarSpritesDisplay are left in place.
      for (std::size_t i = parent.sceneObject().childCount(); i-- > 0;)
        if (parent.sceneObject().child(i).getComponent<Cars::CarSpritesDisplay>())
          parent.sceneObject().child(i).destroy();
      auto chosen = std::make_shared<Parts>(parts.partsForSingleCar());
      // The model handed in is ignored, since the parts to draw are those passed to showCar, which
      // the model may not have yet. If they cannot be assembled, l is returned as it was made.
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
    // Each visit wraps the same backing screen with fresh arguments, so the screen is built once
    // and reused.
    return std::make_shared<Visit>(std::make_shared<Refresh>(backing, std::move(a)));
  }

 private:
  ScreenArgs args_;
};

}  // namespace

// Builds the screen from its template under args.parent, which must not be null. A failing step
// throws with its own message, so a returned pointer is never null.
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

// A null car or a result without parts is ignored.
void updateCar(const ScreensPart::CarPtr& car, const ScreensPart::CustomizationResult& result) {
  if (car && result.parts) car->updateCar(*result.parts);
}

}  // namespace Assets::Code::Init::CarCustomization
