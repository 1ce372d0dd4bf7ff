#pragma once

// PremiumCurrencyModel: the premium currency (gems), stored under "premium-currency-amount".

#include "Assets/Code/Models/CurrencyModel.hpp"

namespace Assets::Code::Models {

class PremiumCurrencyModel final : public CurrencyModel {
 public:
  explicit PremiumCurrencyModel(Storage storage = StoredValues::player())
      : CurrencyModel("premium-currency-amount", std::move(storage)) {}
};

}  // namespace Assets::Code::Models
