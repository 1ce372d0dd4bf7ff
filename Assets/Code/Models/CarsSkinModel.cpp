#include "Assets/Code/Models/CarsSkinModel.hpp"

#include <unordered_map>

#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"

namespace Assets::Code::Models {

namespace RxValOps = com::quillbeam::WrenLib::Reactive::RxValOps;

CarsSkinModel::CarsSkinModel(std::shared_ptr<const ICarDefinition> binding_, RxBool everythingInGameUnlocked,
                             const Storage& storage)
    : binding(std::move(binding_)),
      _isUnlocked(storage->boolean("car-permanent|" + binding->uniqueIdentifier(), false)),
      isUnlocked(RxValOps::zip(_isUnlocked, everythingInGameUnlocked,
                               [](bool stored, bool everything) { return stored || everything; })) {}

void CarsSkinModel::unlockPermanently() {
  _isUnlocked->setValue(true);
  _isUnlocked->save();
}

CarsSkinModel::Factory CarsSkinModel::createFactory(RxBool everythingInGameUnlocked, Storage storage) {
  auto cache = std::make_shared<std::unordered_map<const ICarDefinition*, std::shared_ptr<CarsSkinModel>>>();
  return [cache, everythingInGameUnlocked, storage](const std::shared_ptr<const ICarDefinition>& car) {
    auto& model = (*cache)[car.get()];
    if (!model) model = std::make_shared<CarsSkinModel>(car, everythingInGameUnlocked, storage);
    return model;
  };
}

}  // namespace Assets::Code::Models
