// IScreenWithCoinsView: which currency counters the screens part shows over a screen.
#pragma once

#include <memory>

#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"

namespace Assets::Code::Screens {

class IScreenWithCoinsView {
 public:
  virtual ~IScreenWithCoinsView() = default;
  virtual std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> coinsViewEnabled() const = 0;
  virtual std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> expViewEnabled() const = 0;
  virtual std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> premiumCurrencyViewEnabled()
      const = 0;
};

}  // namespace Assets::Code::Screens
