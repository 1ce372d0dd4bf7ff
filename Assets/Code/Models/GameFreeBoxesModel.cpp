/*
 * Holds the stored box count and the shown one, which can be set apart or together; neither setter
 * lets a negative through.
 */
#include "Assets/Code/Models/GameFreeBoxesModel.hpp"

#include <algorithm>

namespace Assets::Code::Models {

namespace {
PrefValPtr<std::int32_t> makeSaved(const Storage& storage) {
  auto saved = storage->integer("free-boxes", 0);
  // Done before the constructor copies the value into the shown count, so both start out equal.
  StoredValues::clampNegative(*saved, "free-boxes");
  return saved;
}
}  // namespace

GameFreeBoxesModel::GameFreeBoxesModel(Storage storage)
    : savedBoxesPref(makeSaved(storage)),
      viewRxBoxes(com::quillbeam::WrenLib::Reactive::RxRef<std::int32_t>::a(savedBoxesPref->value())) {}

void GameFreeBoxesModel::setSavedBoxes(std::int32_t value) {
  savedBoxesPref->setValue(std::max(value, 0));
}
void GameFreeBoxesModel::setViewBoxes(std::int32_t value) {
  viewRxBoxes->setValue(std::max(value, 0));
}
void GameFreeBoxesModel::setBoxes(std::int32_t value) {
  // Stored first, so whoever reacts to the shown count already reads the new stored one.
  setSavedBoxes(value);
  setViewBoxes(value);
}

}  // namespace Assets::Code::Models
