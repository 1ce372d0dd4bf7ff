#pragma once

// GameCoinsModel: the player's coins ("currency-total"), with the lifetime total of coins earned
// ("total-coins-over-lifetime"): every increase of the saved amount adds to it, decreases never
// take from it.

#include <cstdint>

#include "Assets/Code/Models/CurrencyModel.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposableTracker.hpp"

namespace Assets::Code::Models {

class GameCoinsModel final : public CurrencyModel {
 public:
  // `tracker` owns the one subscription that keeps the lifetime total.
  explicit GameCoinsModel(com::quillbeam::WrenLib::Functional::IDisposableTracker& tracker,
                          Storage storage = StoredValues::player());

  std::uint32_t totalCoinsOverLifetime() const { return totalCoinsOverLifetime_->value(); }

 private:
  const PrefValPtr<std::uint32_t> totalCoinsOverLifetime_;
};

}  // namespace Assets::Code::Models
