#pragma once

// GameFreeBoxesModel: free surprise boxes owned ("free-boxes"), saved and shown like a currency (it
// keeps them in one).

#include <cstdint>
#include <memory>

#include "Assets/Code/Models/CurrencyModel.hpp"

namespace Assets::Code::Models {

class GameFreeBoxesModel final {
 public:
  explicit GameFreeBoxesModel(Storage storage = StoredValues::player())
      : count("free-boxes", std::move(storage)) {}

  CurrencyModel::RxInt rxBoxes() const { return count.rx(); }
  std::int32_t savedBoxes() const { return count.savedValue(); }
  void setSavedBoxes(std::int32_t value) { count.setSavedValue(value); }
  std::int32_t viewBoxes() const { return count.viewValue(); }
  void setViewBoxes(std::int32_t value) { count.setViewValue(value); }
  std::int32_t boxes() const { return count.value(); }
  void setBoxes(std::int32_t value) { count.setValue(value); }
  bool isFreeBoxAvailable() const { return savedBoxes() > 0; }

 private:
  CurrencyModel count;
};

}  // namespace Assets::Code::Models
