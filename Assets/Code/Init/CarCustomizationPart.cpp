#include "Assets/Code/Init/CarCustomizationPart.hpp"

#include <map>
#include <stdexcept>

#include "Assets/Code/Cars/CarParts.hpp"
#include "Assets/Code/Cars/CarSprites.hpp"
#include "Assets/Code/Cars/CarSpritesDisplay.hpp"
#include "Assets/Code/Configuration/DefaultGameConfigs.hpp"
#include "Assets/Code/Init/DemoCars.hpp"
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
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code::Init::CarCustomization {

namespace W = com::quillbeam::WrenLib;
namespace CC = Assets::Code::Screens::CarCustomization;
template <class A>
using Option = W::Functional::Option<A>;

namespace {

using Spawn = Cars::CarSprites::PartToSpawn;

// The part's definition beside its art: "Cars/Parts/X" is drawn, "Cars/PartDefinitions/X" is the part.
std::string definitionPath(const std::string& artPath) {
  const std::string prefix = "Cars/Parts/";
  return "Cars/PartDefinitions/" + artPath.substr(artPath.rfind(prefix) == 0 ? prefix.size() : 0);
}

template <class B>
const B* definition(const char* artPath) {
  if (!artPath) return nullptr;
  return dynamic_cast<const B*>(
      engine::Resources::instance().load<engine::DataAsset>(definitionPath(artPath)));
}

// The art of a part definition, found through the cars that wear it.
std::map<const Cars::CarPartBinding*, std::string>& artOf() {
  static std::map<const Cars::CarPartBinding*, std::string> art;
  static const bool joined = engine::ResetRegistry::join([] { artOf().clear(); });
  (void)joined;
  return art;
}

const Cars::ColorData* colourAt(const char* path) {
  return path ? engine::Resources::instance().load<Cars::DoubleColorData>(path) : nullptr;
}

Option<const Cars::ColorData*> colourOpt(const char* path) {
  if (const auto* c = colourAt(path)) return Option<const Cars::ColorData*>(c);
  return {};
}

Cars::PartUnlocksForAllCarsCfg unlockCfg() {
  const auto cfg = Configuration::DefaultGameConfigs::voxs()->carCustomization();
  return cfg.isSome() ? cfg.unsafeGetValue().partUnlocksForAllCarsCfg : Cars::PartUnlocksForAllCarsCfg{};
}

template <class M, class B>
void addGroup(CC::PartsByType<M>& into, const B* binding, const char* colour) {
  if (!binding) return;
  auto models = M::createAllColorModels(*binding, {}, unlockCfg());
  // The car's own colour is offered even when no palette holds it.
  if (const auto* own = colourAt(colour)) {
    bool found = false;
    for (const auto& m : models) found = found || (m->colorOpt().isSome() && m->colorOpt().get() == own);
    if (!found) models.push_back(M::a(M::Pair::a(binding, Option<const Cars::ColorData*>(own)), unlockCfg()));
  }
  into.emplace_back(binding->type(), std::move(models));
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
  auto pref = W::Data::PrefVal<>::player()->custom<Option<PartModels>>(carId, Option<PartModels>(),
                                                                       PartModels::rw(std::move(known)));
  prefs.emplace(carId, pref);
  return pref;
}

}  // namespace

Option<CarSetup> setupOf(const std::string& carId) {
  const auto* car = DemoCars::find(carId);
  if (!car) return {};
  const auto* body = definition<Cars::BodyPartBinding>(car->body);
  if (!body) return {};
  auto& art = artOf();
  art[body] = car->body;
  CarSetup s;
  addGroup<Cars::BodyPartModel>(s.fitting.bodies, body, car->bodyColour);
  s.defaults.body =
      Cars::BodyPartModel::a(Cars::BodyPartModel::Pair::a(body, colourOpt(car->bodyColour)), unlockCfg());
  if (const auto* wheel = definition<Cars::WheelPartBinding>(car->wheel)) {
    art[wheel] = car->wheel;
    addGroup<Cars::WheelPartModel>(s.fitting.wheels, wheel, car->wheelColour);
    auto model = Cars::WheelPartModel::a(Cars::WheelPartModel::Pair::a(wheel, colourOpt(car->wheelColour)),
                                         unlockCfg());
    s.defaults.rightWheels = Option<PartModels::WheelModel>(model);
    s.defaults.leftWheels = Option<PartModels::WheelModel>(model);
  }
  if (const auto* accessory = definition<Cars::AccessoryPartBinding>(car->accessory)) {
    art[accessory] = car->accessory;
    addGroup<Cars::AccessoryPartModel>(s.fitting.accessories, accessory, car->accessoryColour);
    s.fitting.accessorySlots.slots.push_back(CC::CarPartSlot{{accessory->type()}});
    s.defaults.accessories.insert(Cars::AccessoryPartModel::a(
        Cars::AccessoryPartModel::Pair::a(accessory, colourOpt(car->accessoryColour)), unlockCfg()));
  }
  auto more = [](const auto& groups) {
    for (const auto& [type, models] : groups)
      if (models.size() > 1) return true;
    return false;
  };
  s.isCustomizable = more(s.fitting.bodies) || more(s.fitting.wheels) || more(s.fitting.accessories);
  return Option<CarSetup>(std::move(s));
}

Option<PartModels> savedParts(const std::string& carId) {
  auto setup = setupOf(carId);
  if (setup.isNone()) return {};
  return prefOf(carId, setup.unsafeGetValue())->value();
}

void saveParts(const std::string& carId, const PartModels& parts) {
  auto setup = setupOf(carId);
  if (setup.isNone()) return;
  auto pref = prefOf(carId, setup.unsafeGetValue());
  pref->setValue(Option<PartModels>(parts));
  pref->save();
}

Option<Cars::BaseCar::CarInitData> lookWith(const std::string& carId, const Parts& parts) {
  const auto* car = DemoCars::find(carId);
  if (!car) return {};
  Cars::BaseCar::CarInitData data;
  data.carSpritesPrefab =
      engine::Handle<engine::Template>(engine::Resources::instance().load<engine::Template>(car->look));
  if (!data.carSpritesPrefab.alive()) return {};
  auto& art = artOf();
  auto spawn = [&art](const Cars::CarPartBinding* binding, Spawn::Kind kind, std::uint32_t order,
                      const Option<const Cars::ColorData*>& colour) {
    Spawn p{};
    p.kind = kind;
    p.partOrderInCar = order;
    if (auto it = art.find(binding); it != art.end())
      p.prefab =
          engine::Handle<engine::Template>(engine::Resources::instance().load<engine::Template>(it->second));
    if (colour.isSome())
      if (const auto* c = dynamic_cast<const Cars::DoubleColorData*>(colour.get())) {
        p.hasColor = true;
        p.primary = c->primaryColor().multiply();
        p.secondary = c->secondaryColor().multiply();
        p.colorData = c;
      }
    return p;
  };
  std::vector<Spawn> list{spawn(parts.body.binding, Spawn::Kind::Body, 5, parts.body.colorOpt)};
  if (parts.rightWheels.isSome()) {
    const auto& w = parts.rightWheels.get();
    list.push_back(spawn(w.binding, Spawn::Kind::RightWheel, 6, w.colorOpt));
  }
  if (parts.leftWheels.isSome()) {
    const auto& w = parts.leftWheels.get();
    list.push_back(spawn(w.binding, Spawn::Kind::LeftWheel, 6, w.colorOpt));
  }
  for (const auto& a : parts.accessories) {
    list.push_back(spawn(a.binding, Spawn::Kind::Accessory, 7, a.colorOpt));
    list.back().accessoryType = car->accessoryType ? car->accessoryType : "";
  }
  for (const auto& p : list)
    if (!p.prefab.alive()) return {};
  data.spawnCarParts = Cars::CarSprites::loadCarPartsSpawner(std::move(list));
  return Option<Cars::BaseCar::CarInitData>(data);
}

Option<Cars::BaseCar::CarInitData> look(const std::string& carId) {
  const auto saved = savedParts(carId);
  if (saved.isSome()) {
    auto l = lookWith(carId, saved.unsafeGetValue().partsForSingleCar());
    if (l.isSome()) return l;
  }
  return DemoCars::look(carId);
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
    const auto s = setupOf(car.binding->uniqueIdentifier());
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
    auto setup = setupOf(id).getOrElse(CarSetup{});
    Refresh::Args a;
    a.carId = id;
    a.carTitle = args_.carTitle ? args_.carTitle(*car) : id;
    a.fitting = setup.fitting;
    // The selected world's garage behind the car.
    if (const auto* binding = world ? dynamic_cast<const WorldBinding*>(world->binding.get()) : nullptr)
      a.backgroundData = binding->commonParams().customizationBackgroundData().getOrElse(
          Cars::CustomizationBackgroundData{});
    a.defaultParts = setup.defaults;
    a.initialParts = savedParts(id).getOrElse(setup.defaults);
    a.hasRightWheels = a.hasLeftWheels = setup.defaults.rightWheels.isSome();
    a.everythingUnlocked =
        args_.everythingUnlocked ? args_.everythingUnlocked : W::Reactive::RxVal<bool>::a(false);
    auto buy = args_.buyPart;
    a.services.unlockPartWithCoins = [buy](const CC::UnlockPartData& d) {
      if (buy) buy(d.uniqueId, d.price, d.unlock);
    };
    auto pref = prefOf(id, setup);
    a.services.flushPrefs = [pref] { pref->save(); };
    a.services.logError = [](const std::string& m) { W::Logger::ILogExts::error(*W::Logger::Log::d(), m); };
    a.services.engineRandom = [](std::size_t n) {
      return static_cast<std::size_t>(engine::Random::global().range(0, static_cast<int>(n)));
    };
    // The car as it will drive, redrawn for every choice.
    // The car as it will drive, drawn again for every choice.
    a.showCar = [car, id](const PartModels& parts, engine::RectTransform& parent) {
      for (std::size_t i = parent.sceneObject().childCount(); i-- > 0;)
        if (parent.sceneObject().child(i).getComponent<Cars::CarSpritesDisplay>())
          parent.sceneObject().child(i).destroy();
      auto chosen = std::make_shared<Parts>(parts.partsForSingleCar());
      Cars::CarMenuLooks looks = [id, chosen](const Models::CarsSkinModel&) {
        Cars::CarMenuLook l;
        lookWith(id, *chosen)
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
  saveParts(car->binding->uniqueIdentifier(), *result.parts);
}

}  // namespace Assets::Code::Init::CarCustomization
