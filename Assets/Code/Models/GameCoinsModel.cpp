#include "Assets/Code/Models/GameCoinsModel.hpp"

#include <limits>

#include <algorithm>

namespace Assets::Code::Models {

GameCoinsModel::GameCoinsModel(com::quillbeam::WrenLib::Functional::IDisposableTracker& tracker,
                               Storage storage)
    : CurrencyModel("currency-total", storage),
      totalCoinsOverLifetime_(storage->uinteger("total-coins-over-lifetime", 0)) {
  // The cell is held weakly: the model owns it, the tracker only the subscription. Only a change
  // from the previous amount counts; the first value is not a change.
  std::weak_ptr<com::quillbeam::WrenLib::Data::PrefVal<std::uint32_t>> total = totalCoinsOverLifetime_;
  saved->subscribeWithoutEmit(tracker, [total,
                                        previous = saved->value()](const std::int32_t& current) mutable {
    const std::int64_t difference = static_cast<std::int64_t>(current) - previous;
    previous = current;
    auto t = total.lock();
    if (difference <= 0 || !t) return;
    // Saturates rather than wrapping back to a small total.
    const std::uint64_t sum = static_cast<std::uint64_t>(t->value()) + static_cast<std::uint64_t>(difference);
    t->setValue(
        static_cast<std::uint32_t>(std::min<std::uint64_t>(sum, std::numeric_limits<std::uint32_t>::max())));
  });
}

}  // namespace Assets::Code::Models
