/*
 * Converts one car's outfit between part definitions and ownership models, and describes how a
 * chosen outfit is stored. createModels and partsForSingleCar are the two directions, and both
 * carry an empty wheel side over as empty. The with methods return changed copies, so an outfit
 * already handed out stays as it was. Storage goes through rw, which writes each model as its
 * prefKey and reads it back by searching the known models, so the result holds existing shared
 * models, not new ones.
 */
#include "Assets/Code/Models/CarParts/PartsForSingleCar.hpp"

#include "Assets/Vendor/WrenLib/Collection/ImmutableArray.hpp"

namespace Assets::Code::Cars {

namespace W = com::quillbeam::WrenLib;
using W::Data::serialization::SerializedRW;

// The same cfg goes to each part's model. Accessories that yield the same model pointer collapse
// into one entry of the set.
PartModelsForSingleCar PartsForSingleCar::createModels(PartUnlocksForAllCarsCfg cfg) const {
  PartModelsForSingleCar out;
  out.body = body.createModel(cfg);
  if (rightWheels.isSome())
    out.rightWheels = PartOption<PartModelsForSingleCar::WheelModel>(rightWheels.get().createModel(cfg));
  if (leftWheels.isSome())
    out.leftWheels = PartOption<PartModelsForSingleCar::WheelModel>(leftWheels.get().createModel(cfg));
  for (const auto& a : accessories) out.accessories.insert(a.createModel(cfg));
  return out;
}

// Unlike PartModelsForSingleCar::all, this keeps repeats: a binding worn on both sides is listed
// twice. The accessories come from an unordered set, so their order among themselves is not fixed.
std::vector<const CarPartBinding*> PartsForSingleCar::allBindings() const {
  std::vector<const CarPartBinding*> out;
  for (const auto& a : accessories) out.push_back(a.binding);
  out.push_back(body.binding);
  if (leftWheels.isSome()) out.push_back(leftWheels.get().binding);
  if (rightWheels.isSome()) out.push_back(rightWheels.get().binding);
  return out;
}

// The body model must be set, since it is dereferenced at once; the wheels may be empty.
PartsForSingleCar PartModelsForSingleCar::partsForSingleCar() const {
  PartsForSingleCar out{body->bindingWithColor, {}, {}, {}};
  if (rightWheels.isSome())
    out.rightWheels = PartOption<PartsForSingleCar::Wheel>(rightWheels.get()->bindingWithColor);
  if (leftWheels.isSome())
    out.leftWheels = PartOption<PartsForSingleCar::Wheel>(leftWheels.get()->bindingWithColor);
  for (const auto& a : accessories) out.accessories.insert(a->bindingWithColor);
  return out;
}

// The set compares pointers, so the same model on both sides gives one entry, two different models
// give two, and a car without wheel parts gives none.
std::set<PartModelsForSingleCar::WheelModel> PartModelsForSingleCar::wheelModels() const {
  std::set<WheelModel> out;
  if (rightWheels.isSome()) out.insert(rightWheels.get());
  if (leftWheels.isSome()) out.insert(leftWheels.get());
  return out;
}

std::set<const CarPartModel<>*> PartModelsForSingleCar::all() const {
  std::set<const CarPartModel<>*> out;
  out.insert(body.get());
  for (const auto& w : wheelModels()) out.insert(w.get());
  for (const auto& a : accessories) out.insert(a.get());
  return out;
}

PartModelsForSingleCar PartModelsForSingleCar::withBody(BodyModel newBody) const {
  auto out = *this;
  out.body = std::move(newBody);
  return out;
}
PartModelsForSingleCar PartModelsForSingleCar::withWheels(PartOption<WheelModel> right,
                                                          PartOption<WheelModel> left) const {
  auto out = *this;
  out.rightWheels = std::move(right);
  out.leftWheels = std::move(left);
  return out;
}
PartModelsForSingleCar PartModelsForSingleCar::withAccessories(Accessories newAccessories) const {
  auto out = *this;
  out.accessories = std::move(newAccessories);
  return out;
}

namespace {
// A model stored as its key; read back as the first known model with that key.
template <class M>
W::Data::serialization::RW<M> keyRW(std::vector<M> known) {
  // The lambda holds its own copy of the known models, which keeps them alive as long as the
  // reader. An unknown key gives an empty option, which is how the mapping reports a failed read.
  return SerializedRW::map(
      SerializedRW::str(),
      [known](const std::string& key) {
        for (const auto& m : known)
          if (m->prefKey() == key) return PartOption<M>(m);
        return PartOption<M>();
      },
      [](const M& m) { return m->prefKey(); });
}
}  // namespace

W::Data::serialization::RW<PartOption<PartModelsForSingleCar>> PartModelsForSingleCar::rw(Known known) {
  using Acc = W::Collection::ImmutableArray<AccessoryModel>;
  auto wheel = SerializedRW::opt(keyRW(known.wheels));
  // The set is stored as an array of keys; on reading, a key that occurs twice ends up as one
  // accessory.
  auto accessories = SerializedRW::map(
      SerializedRW::immutableArray(keyRW(known.accessories)),
      [](const Acc& a) { return PartOption<Accessories>(Accessories(a.begin(), a.end())); },
      [](const Accessories& a) { return Acc(std::vector<AccessoryModel>(a.begin(), a.end())); });
  // The parts, the constructor's arguments and the getters must keep the same order: body, right,
  // left, accessories. Both wheels have the same type, so swapping them in one place would still
  // compile but would exchange the sides.
  auto choice = SerializedRW::and_(
      keyRW(known.bodies), wheel, wheel, accessories,
      [](const BodyModel& b, const PartOption<WheelModel>& r, const PartOption<WheelModel>& l,
         const Accessories& a) {
        return PartModelsForSingleCar{b, r, l, a};
      },
      [](const PartModelsForSingleCar& p) { return p.body; },
      [](const PartModelsForSingleCar& p) { return p.rightWheels; },
      [](const PartModelsForSingleCar& p) { return p.leftWheels; },
      [](const PartModelsForSingleCar& p) { return p.accessories; });
  return SerializedRW::opt(choice);
}

}  // namespace Assets::Code::Cars
