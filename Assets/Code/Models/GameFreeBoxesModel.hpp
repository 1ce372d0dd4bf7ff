#pragma once

// GameFreeBoxesModel: free surprise boxes owned ("free-boxes"), saved and shown like a currency.

#include <cstdint>
#include <memory>

#include "Assets/Code/Models/StoredValues.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"

namespace Assets::Code::Models {

class GameFreeBoxesModel final {
 public:
  explicit GameFreeBoxesModel(Storage storage = StoredValues::player());

  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<std::int32_t>> rxBoxes() const {
    return viewRxBoxes;
  }
  std::int32_t savedBoxes() const { return savedBoxesPref->value(); }
  void setSavedBoxes(std::int32_t value);
  std::int32_t viewBoxes() const { return viewRxBoxes->value(); }
  void setViewBoxes(std::int32_t value);
  std::int32_t boxes() const { return savedBoxes(); }
  void setBoxes(std::int32_t value);
  bool isFreeBoxAvailable() const { return savedBoxes() > 0; }

 private:
  const PrefValPtr<std::int32_t> savedBoxesPref;
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<std::int32_t>> viewRxBoxes;
};

}  // namespace Assets::Code::Models
