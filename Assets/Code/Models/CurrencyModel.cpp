/*
 * Keeps a stored amount and a separate shown one, flooring each at 0 on every set.
 */
#include "Assets/Code/Models/CurrencyModel.hpp"

#include <algorithm>

namespace Assets::Code::Models {

namespace {
PrefValPtr<std::int32_t> makeSaved(const Storage& storage, const std::string& key) {
  auto saved = storage->integer(key, 0);
  StoredValues::clampNegative(*saved, key);
  return saved;
}
}  // namespace

// Members initialise in declaration order: `key` takes over `key_`, `saved` is looked up under it,
// and the shown amount starts from the clamped `saved`.
CurrencyModel::CurrencyModel(std::string key_, Storage storage)
    : key(std::move(key_)),
      saved(makeSaved(storage, key)),
      viewRx(com::quillbeam::WrenLib::Reactive::RxRef<std::int32_t>::a(saved->value())) {}

void CurrencyModel::setSavedValue(std::int32_t value) {
  saved->setValue(std::max(value, 0));
}
void CurrencyModel::setViewValue(std::int32_t value) {
  viewRx->setValue(std::max(value, 0));
}
void CurrencyModel::setValue(std::int32_t value) {
  setSavedValue(value);
  setViewValue(value);
}

}  // namespace Assets::Code::Models
