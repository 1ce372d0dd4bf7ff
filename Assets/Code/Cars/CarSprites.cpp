/*
 * Builds a car's look from chosen parts and keeps it in step with the car. partsToSpawn turns the
 * choice into entries with loaded templates; loadCarPartsSpawner wraps them in a function that
 * clears a look, sorts the spawners from spawnersFor, spawns the parts and stacks the renderers of
 * each above those of the part before. The handles kept in spawned_ are what init, initUi,
 * lateUpdate and resetSprites work on, so spawning has to come before init. lateUpdate does
 * nothing until init has stored the car.
 */
#include "Assets/Code/Cars/CarSprites.hpp"

#include <algorithm>
#include <array>
#include <climits>

#include "Assets/Code/Cars/BaseCarWithWheels.hpp"
#include "Assets/Code/Cars/CarAnimationBase.hpp"
#include "Assets/Code/Cars/CarPartSprites.hpp"
#include "Assets/Code/Cars/CarPartSpritesReference.hpp"
#include "Assets/Code/Cars/WheelSprite.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/data/Template.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/SortingLayer.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace Assets::Code::Cars {

namespace {
constexpr std::array<engine::EnumEntry, 2> kWheelOrders{{{"OnTopOfBody", 0}, {"BehindBody", 1}}};

// The two-colour tint of a part fragment: the colour multiplies, no overlay.
void tint(engine::SpriteRenderer& r, engine::Color multiply) {
  // Each call makes a material of its own, so tinting one renderer leaves the colours of the
  // others alone.
  auto m = std::make_shared<engine::Material>(engine::Shader::find("Sprites/TwoColorTint"));
  m->setColor("_Color", engine::Color{0, 0, 0, 0});
  m->setColor("_Color2", multiply);
  r.setSharedMaterial(std::move(m));
}

bool startsWith(const std::string& s, const char* prefix) {
  return s.rfind(prefix, 0) == 0;
}
}  // namespace

std::span<const engine::EnumEntry> enumEntries(CarSprites::WheelOrder) {
  return kWheelOrders;
}

void CarSprites::BodyPlacement::fields(engine::FieldVisitor& v) {
  v.field("defaultColor", defaultColor);
  v.field("placementSpot", placementSpot);
  v.field("defaultPart", defaultPart);
}
void CarSprites::WheelPlacement::fields(engine::FieldVisitor& v) {
  v.field("position", position);
  v.field("wheelOrder", wheelOrder);
}
void CarSprites::WheelPlacements::fields(engine::FieldVisitor& v) {
  v.field("defaultColor", defaultColor);
  v.field("wheelPlacements", wheelPlacements);
  v.field("defaultPart", defaultPart);
}
void CarSprites::AccessoryPlacement::fields(engine::FieldVisitor& v) {
  v.field("type", type);
  v.field("placementSpots", placementSpots);
}
void CarSprites::AccessoryPlacementGroup::fields(engine::FieldVisitor& v) {
  v.field("defaultColor", defaultColor);
  v.field("placements", placements);
  v.field("defaultPart", defaultPart);
}

// An accessory group's default is an option around a handle, hence the two tests: the option can
// be set while its handle is empty.
PartsForSingleCar CarSprites::defaultCarParts() const {
  PartsForSingleCar parts;
  parts.body = PartsForSingleCar::Body::a(bodyPlacement.defaultPart.get(), bodyPlacement.getDefaultColor());
  const auto wheels = [](const CarOption<WheelPlacements>& side) {
    return side.isSome() ? PartOption<PartsForSingleCar::Wheel>(PartsForSingleCar::Wheel::a(
                               side.get().defaultPart.get(), side.get().getDefaultColor()))
                         : PartOption<PartsForSingleCar::Wheel>();
  };
  parts.rightWheels = wheels(rightWheelPlacements);
  parts.leftWheels = wheels(leftWheelPlacements);
  for (const auto& g : accessoryPlacementsGroups)
    if (g.defaultPart.isSome() && g.defaultPart.get())
      parts.accessories.insert(
          PartsForSingleCar::Accessory::a(g.defaultPart.get().get(), g.getDefaultColor()));
  return parts;
}

namespace {
void setLayerRecursively(engine::Transform& t, int layer) {
  t.sceneObject().setLayer(layer);
  for (std::size_t i = 0; i < t.childCount(); ++i) setLayerRecursively(t.child(i), layer);
}

// A type without a drawing order counts as 0, level with parts whose order really is 0.
std::uint32_t orderOf(const CarPartBinding& part) {
  const auto* typed = dynamic_cast<const CarPartTypeWithOrder*>(part.type());
  return typed ? typed->partOrderInCar() : 0;
}
}  // namespace

// The order of the list matters later: loadCarPartsSpawner sorts stably, so of two parts with
// equal order the one listed earlier is drawn behind. A null binding adds no entry.
std::vector<CarSprites::PartToSpawn> CarSprites::partsToSpawn(const LoaderArgs& args) {
  std::vector<PartToSpawn> out;
  const auto add = [&](const CarPartBinding* binding, PartToSpawn::Kind kind,
                       PartOption<const ColorData*> color) {
    if (binding == nullptr) return;
    PartToSpawn p;
    p.prefab = CarPartSpritesLoaders::partLoader(*binding)->loadSync();
    p.kind = kind;
    p.partOrderInCar = orderOf(*binding);
    if (kind == PartToSpawn::Kind::Accessory && binding->type()) p.accessoryType = binding->type()->name();
    // The option can hold a null colour, so both tests are needed for hasColor to promise a usable
    // colorData here.
    p.hasColor = color.isSome() && color.get() != nullptr;
    p.colorData = p.hasColor ? color.get() : nullptr;
    p.materialFactory = args.carMaterialFactory;
    p.layer = args.layerOpt;
    out.push_back(std::move(p));
  };
  // Body, right wheel, left wheel, then the accessories.
  add(args.parts.body.binding, PartToSpawn::Kind::Body, args.parts.body.colorOpt);
  if (args.parts.rightWheels.isSome())
    add(args.parts.rightWheels.get().binding, PartToSpawn::Kind::RightWheel,
        args.parts.rightWheels.get().colorOpt);
  if (args.parts.leftWheels.isSome())
    add(args.parts.leftWheels.get().binding, PartToSpawn::Kind::LeftWheel,
        args.parts.leftWheels.get().colorOpt);
  // The set has no order of its own: by drawing order, then guid, so that a look is the same every time.
  std::vector<const PartsForSingleCar::Accessory*> accessories;
  for (const auto& a : args.parts.accessories) accessories.push_back(&a);
  std::sort(accessories.begin(), accessories.end(), [](const auto* x, const auto* y) {
    const auto ox = x->binding ? orderOf(*x->binding) : 0, oy = y->binding ? orderOf(*y->binding) : 0;
    if (ox != oy) return ox < oy;
    return (x->binding ? x->binding->guid().text() : "") < (y->binding ? y->binding->guid().text() : "");
  });
  const bool openRoof = args.parts.body.binding && args.parts.body.binding->hasOpenRoof();
  for (const auto* a : accessories) {
    add(a->binding, PartToSpawn::Kind::Accessory, a->colorOpt);
    if (a->binding && openRoof)
      if (const auto* rider = a->binding->asCharacter()) {
        const float m = rider->scaleMultiplierForOpenCars();
        // out.back() is this accessory's entry, since add appends one whenever the binding is not
        // null. A multiplier of 1.2 gives {1.2, 1.2, 1}, which leaves the depth scale alone.
        out.back().scaleMultiplier = PartOption<engine::Vector3>(engine::Vector3{m, m, 1});
      }
  }
  return out;
}

CarSpritesTypes::SpawnCarParts CarSprites::loadCarPartsSpawner(const LoaderArgs& args) {
  return loadCarPartsSpawner(partsToSpawn(args));
}

CarPartModels CarSprites::allDefaultPartModels(PartUnlocksForAllCarsCfg cfg) const {
  CarPartModels out;
  const auto wheels = [&](const CarOption<WheelPlacements>& side) {
    if (!side.isSome() || !side.get().defaultPart) return;
    for (auto& m :
         WheelPartModel::createAllColorModels(*side.get().defaultPart, side.get().getDefaultColor(), cfg))
      out.wheelPartModels.insert(m);
  };
  wheels(rightWheelPlacements);
  wheels(leftWheelPlacements);
  for (const auto& g : accessoryPlacementsGroups)
    if (g.defaultPart.isSome() && g.defaultPart.get())
      for (auto& m : AccessoryPartModel::createAllColorModels(*g.defaultPart.get(), g.getDefaultColor(), cfg))
        out.accessoryPartModels.insert(m);
  if (bodyPlacement.defaultPart)
    for (auto& m : BodyPartModel::createAllColorModels(*bodyPlacement.defaultPart,
                                                       bodyPlacement.getDefaultColor(), cfg))
      out.bodyPartModels.insert(m);
  return out;
}

// A colour asset takes precedence over the loose colours, and object names are consulted only when
// the copy has no CarPartSpritesBase. The result is nullptr when the template is unset or gives no
// copy; the spawn step then skips the part.
engine::SceneObject* CarSprites::spawnPart(const PartToSpawn& part, engine::Transform& spot) {
  if (!part.prefab) return nullptr;
  engine::SceneObject* copy = part.prefab->instantiate(spot);
  if (copy == nullptr) return nullptr;
  copy->transform().setLocalPosition({0, 0, 0});
  if (part.scaleMultiplier.isSome()) {
    // Multiplying keeps the template's own scale in play: 0.5 with a multiplier of 1.2 becomes
    // 0.6.
    const auto s = copy->transform().localScale();
    const auto m = part.scaleMultiplier.get();
    copy->transform().setLocalScale({s.x * m.x, s.y * m.y, s.z * m.z});
  }
  if (part.layer.isSome()) setLayerRecursively(copy->transform(), part.layer.get());
  if (auto* sprites = copy->getComponent<CarPartSpritesBase>()) {
    if (part.colorData != nullptr) {
      applyTo(*part.colorData, *sprites,
              part.materialFactory != nullptr ? *part.materialFactory : CarMaterialFactory::standard());
    } else if (part.hasColor) {
      // Loose colours (no colour asset to share a material by): the template's fragments, multiplied.
      for (const auto& h : sprites->_primaryColorFragments)
        if (auto* r = h.get()) tint(*r, part.primary);
      for (const auto& h : sprites->_secondaryColorFragments)
        if (auto* r = h.get()) tint(*r, part.secondary);
    }
    return copy;
  }
  if (part.hasColor)
    for (auto* r : copy->getComponentsInChildren<engine::SpriteRenderer>(true)) {
      const std::string& n = r->sceneObject().name();
      if (startsWith(n, "Primary"))
        tint(*r, part.primary);
      else if (startsWith(n, "Secondary"))
        tint(*r, part.secondary);
    }
  return copy;
}

std::vector<CarSprites::OrderedSpawner> CarSprites::spawnersFor(CarSprites& on,
                                                                const std::vector<PartToSpawn>& parts) {
  std::vector<OrderedSpawner> out;
  // Found in a pass of its own, so that wheels listed before the body still get the right order;
  // without a body it stays 0.
  float bodyOrder = 0;
  for (const auto& p : parts)
    if (p.kind == PartToSpawn::Kind::Body) bodyOrder = static_cast<float>(p.partOrderInCar);
  const engine::Handle<CarSprites> self(&on);
  auto add = [&out](float order, const PartToSpawn& part, engine::Handle<engine::Transform> spot) {
    // Captures a copy of the part and the spot's handle, so the spawner does not depend on the
    // list it came from. The spot is tested when the spawner runs.
    out.push_back(
        {order, [part, spot]() -> engine::SceneObject* { return spot ? spawnPart(part, *spot) : nullptr; }});
  };
  for (const auto& p : parts) {
    switch (p.kind) {
      case PartToSpawn::Kind::Body:
        add(bodyOrder, p, on.bodyPlacement.placementSpot);
        break;
      case PartToSpawn::Kind::RightWheel:
      case PartToSpawn::Kind::LeftWheel: {
        const bool right = p.kind == PartToSpawn::Kind::RightWheel;
        const auto& placements = right ? on.rightWheelPlacements : on.leftWheelPlacements;
        if (!placements.isSome()) {
          engine::Log::error(
              std::string("Expected to spawn wheel prefab on instance, but there was no placement!") +
                  " [placement=" + (right ? "right wheels" : "left wheels") + "]",
              &on);
          break;
        }
        for (const auto& wp : placements.get().wheelPlacements)
          add(bodyOrder + (wp.wheelOrder == WheelOrder::OnTopOfBody ? 0.5f : -0.5f), p, wp.position);
        break;
      }
      case PartToSpawn::Kind::Accessory: {
        const AccessoryPlacement* found = nullptr;
        // The first placement of the type wins across all groups, and each of its spots gets a
        // copy.
        for (const auto& g : on.accessoryPlacementsGroups) {
          for (const auto& pl : g.placements)
            if (pl.type == p.accessoryType) {
              found = &pl;
              break;
            }
          if (found != nullptr) break;
        }
        if (found == nullptr) {
          engine::Log::error(
              "Expected to spawn accessory prefab on instance, but there was no placement! [accessory=" +
                  p.accessoryType + "]",
              &on);
          break;
        }
        for (const auto& spot : found->placementSpots) add(static_cast<float>(p.partOrderInCar), p, spot);
        break;
      }
    }
  }
  return out;
}

// Gaps between the orders survive too: 5, 7, 7 from base 10 become 10, 12, 12, and the result is
// 10 + 7 - 5 + 1 = 13. Inactive renderers are included, so one switched on later already has its
// place.
int CarSprites::remapSortingOrders(engine::SceneObject& part, int layerId, int baseOrder) {
  auto renderers = part.getComponentsInChildren<engine::Renderer>(true);
  if (renderers.empty()) return baseOrder;
  int lo = INT_MAX, hi = INT_MIN;
  for (auto* r : renderers) {
    lo = std::min(lo, r->sortingOrder());
    hi = std::max(hi, r->sortingOrder());
  }
  for (auto* r : renderers) {
    r->setSortingLayerID(layerId);
    r->setSortingOrder(baseOrder + r->sortingOrder() - lo);
  }
  return baseOrder + hi - lo + 1;
}

// The returned function owns its list of parts and can run on several looks, or again on the same
// one. Colours and material factories are raw pointers inside the entries, so they have to live
// until its last run.
CarSpritesTypes::SpawnCarParts CarSprites::loadCarPartsSpawner(std::vector<PartToSpawn> parts) {
  return [parts = std::move(parts)](CarSprites& on) {
    on.resetSprites();
    auto spawners = spawnersFor(on, parts);
    // Stability settles ties: an accessory with the body's own order is drawn over the body when
    // the body is listed first, as partsToSpawn does.
    std::stable_sort(spawners.begin(), spawners.end(), [](const OrderedSpawner& a, const OrderedSpawner& b) {
      return a.orderInCar < b.orderInCar;
    });
    engine::Transform* left = on.leftWheelOpt ? &on.leftWheelOpt->transform() : nullptr;
    engine::Transform* right = on.rightWheelOpt ? &on.rightWheelOpt->transform() : nullptr;
    const int layer = engine::SortingLayer::nameToID("Car");
    int base = 0;
    for (auto& s : spawners) {
      engine::SceneObject* o = s.spawnPart();
      // A part that did not spawn leaves base unchanged and so uses up no sorting orders.
      if (o == nullptr) continue;
      // Runs before the remap, so renderers that an initializer adds under the part would get
      // their orders too. left and right are null when the look has no such wheel object.
      if (auto* sprites = o->getComponent<CarPartSprites>())
        for (const auto& h : sprites->additionalInitializers())
          if (auto* init = h.get()) init->init(left, right);
      base = remapSortingOrders(*o, layer, base);
      on.spawned_.emplace_back(o);
    }
  };
}

// Handles of parts that are already gone are skipped. Clearing the list keeps later calls from
// visiting the old parts.
void CarSprites::resetSprites() {
  for (auto& p : spawned_)
    if (p) p->destroy();
  spawned_.clear();
}

void CarSprites::initUi() {
  for (auto& p : spawned_)
    if (p)
      if (auto* sprites = p->getComponent<CarPartSprites>()) sprites->initUi();
}

// Parenting comes first, then the local pose is reset, and only then scaled and shifted, because
// the reset would wipe out an earlier shift. The scale is multiplied onto the current one, so a
// second call would apply spritesScale again.
void CarSprites::init(BaseCar& car) {
  car_ = &car;
  for (auto& p : spawned_)
    if (p)
      if (auto* sprites = p->getComponent<CarPartSprites>()) sprites->init();
  engine::Transform& t = transform();
  if (car.body() != nullptr) t.setParent(&car.body()->transform(), false);
  t.setLocalPosition({0, 0, 0});
  t.setLocalRotation(engine::Quaternion::identity());
  if (car.spritesScale.isSome()) {
    const float s = car.spritesScale.value().get();
    t.setLocalScale(t.localScale() * s);
    // Shifts the origin so that the ground line stays put. For a look starting at scale 1 and s =
    // 0.8, y is -2.45 * 0.2 = -0.49; the line, now 0.8 * 2.45 = 1.96 below the origin, is again at
    // -2.45.
    t.setLocalPosition({0, -WHEEL_BOTTOM * (1 - s), 0});
  }
  if (car.spritesOffset.isSome()) {
    const engine::Vector2 o = car.spritesOffset.value().get();
    // Added to the position set so far, so the ground-line shift is kept and the offset itself is
    // not scaled by s.
    t.setLocalPosition(t.localPosition() + engine::Vector3{o.x, o.y, 0});
  }
  if (auto* wheeled = dynamic_cast<BaseCarWithWheels*>(&car)) {
    auto attach = [&](engine::Handle<engine::SceneObject>& obj, engine::Rigidbody2D* wheel) -> WheelSprite* {
      // Without a wheel object or a physics wheel the side stays null, and lateUpdate passes over
      // it.
      if (!obj || wheel == nullptr) return nullptr;
      WheelSprite* ws = obj->getComponent<WheelSprite>();
      if (ws == nullptr) ws = &obj->addComponent<WheelSprite>();
      return &ws->init(*wheel, car);
    };
    leftWheelSprite_ = attach(leftWheelOpt, wheeled->leftWheel());
    rightWheelSprite_ = attach(rightWheelOpt, wheeled->rightWheel());
  }
}

// Switching rotateWheels off holds back only the wheel visuals; particles and animations are still
// updated. A car without a body counts as standing still, with speed 0.
void CarSprites::lateUpdate(bool locked, ICarAudioPlayer* audio, BaseCar::DriveMode mode, int frames,
                            bool rotateWheels) {
  if (!isActiveAndEnabled() || !car_) return;
  if (rotateWheels) {
    if (leftWheelSprite_) leftWheelSprite_->onLateUpdate(locked);
    if (rightWheelSprite_) rightWheelSprite_->onLateUpdate(locked);
  }
  const float speed = car_->body() != nullptr ? car_->body()->velocity().magnitude() : 0.0f;
  for (auto& p : spawned_)
    if (p) {
      auto* sprites = p->getComponent<CarPartSprites>();
      if (sprites) sprites->updateParticles(mode == BaseCar::DriveMode::AccelerateForward, speed);
      // A part with CarPartSprites supplies its own list of animations; for other parts the
      // children are searched on each call.
      for (auto* a : sprites ? sprites->animations() : p->getComponentsInChildren<CarAnimationBase>())
        a->update(*car_, audio, mode, frames);
    }
}

// The car, the wheel visuals and the spawned parts are left out, being run-time state that init
// and the spawn step fill in.
void CarSprites::fields(engine::FieldVisitor& v) {
  v.field("bodyPlacement", bodyPlacement);
  v.field("leftWheelPlacements", leftWheelPlacements);
  v.field("rightWheelPlacements", rightWheelPlacements);
  v.field("accessoryPlacementsGroups", accessoryPlacementsGroups);
  v.field("leftWheelOpt", leftWheelOpt);
  v.field("rightWheelOpt", rightWheelOpt);
  v.field("iconScaleFactor", iconScaleFactor);
  v.field("uiIconOffset", uiIconOffset);
  v.field("uiDemoCarRect", uiDemoCarRect);
  v.field("_weaponPlacements", _weaponPlacements);
}

void CarSprites::WeaponPlacement::fields(engine::FieldVisitor& v) {
  v.field("weapon", weapon);
  v.field("position", position);
}

// Weapons are compared by address, so another object with equal contents does not match. The
// result is also null when the matching placement has an empty position.
engine::Transform* CarSprites::getWeaponPosition(const Weapons::Weapon& weapon) const {
  for (const auto& p : _weaponPlacements)
    if (p.weapon.get() == &weapon) return p.position.get();
  return nullptr;
}

}  // namespace Assets::Code::Cars
