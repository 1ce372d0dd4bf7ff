#pragma once

// CurrencyModel: one countable possession of the player. The saved amount is persisted at once on
// every change; the shown amount is what screens display and may lag behind while a reward counts
// up. Neither is ever below 0. Decisions (affordability) read the saved amount.

#include <cstdint>
#include <memory>
#include <string>

#include "Assets/Code/Models/StoredValues.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"

namespace Assets::Code::Models {

class CurrencyModel {
 public:
  using RxInt = std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<std::int32_t>>;

  explicit CurrencyModel(std::string key, Storage storage = StoredValues::player());
  virtual ~CurrencyModel() = default;
  CurrencyModel(const CurrencyModel&) = delete;
  CurrencyModel& operator=(const CurrencyModel&) = delete;

  const std::string key;

  RxInt savedRx() const { return saved; }
  RxInt rx() const { return viewRx; }

  std::int32_t savedValue() const { return saved->value(); }
  // Stores max(value, 0); the shown amount stays.
  void setSavedValue(std::int32_t value);
  std::int32_t viewValue() const { return viewRx->value(); }
  // Shows max(value, 0); nothing is persisted.
  void setViewValue(std::int32_t value);
  std::int32_t value() const { return savedValue(); }
  // Saved, then shown.
  void setValue(std::int32_t value);
  // Ends a count-up at the true amount.
  void refreshViewValue() { setViewValue(savedValue()); }
  // Flushes the whole store to disk; false when that failed.
  bool saveOnDisk() { return saved->save(); }

 protected:
  const PrefValPtr<std::int32_t> saved;
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<std::int32_t>> viewRx;
};

}  // namespace Assets::Code::Models
