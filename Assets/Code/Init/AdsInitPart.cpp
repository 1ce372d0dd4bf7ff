/*
 * Answers rewarded-ad questions from an API that arrives later through a future. Availability is a
 * reactive value that follows the future and then the mediation, so a screen can subscribe before
 * the API exists; showing looks at the future once and returns none instead of waiting.
 */
#include "Assets/Code/Init/AdsInitPart.hpp"

#include "Assets/Plugins/KelmarFeatures/Ads/AdAvailability.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/AdCloseResult.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/FutureExts.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"

namespace Assets::Code::Init {

namespace AN = com::quillbeam::WrenGame::AdNetworks;
namespace K = com::quillbeam::WrenGame::kelmar;
namespace Rx = com::quillbeam::WrenLib::Reactive;
using com::quillbeam::WrenLib::Functional::Option;

// rewardedAds reads args.kelmarF, not a.kelmarF, because a has been moved from by then; this
// relies on args being declared before rewardedAds.
AdsInitPart::AdsInitPart(AdsInitPartArgs a)
    : args(std::move(a)), rewardedAds(std::make_shared<KelmarRewarded>(args.kelmarF)) {}

std::shared_ptr<Rx::IRxVal<AN::AdAvailability>> AdsInitPart::KelmarRewarded::rewardedAdAvailable(
    const AN::RewardedPlacement&) {
  // Not available until the API is there; then whatever the mediation says, as it changes.
  auto kelmarOpt = com::quillbeam::WrenLib::Concurrent::FutureExts::toRxVal(api_);
  return Rx::RxValOps::flatMap(kelmarOpt,
                               [](const Option<std::shared_ptr<K::IKelmarAPI>>& kelmar)
                                   -> std::shared_ptr<Rx::IRxVal<AN::AdAvailability>> {
                                 if (kelmar.isNone())
                                   return Rx::RxVal<AN::AdAvailability>::a(AN::AdAvailability::NotAvailable);
                                 return Rx::RxValOps::map(
                                     kelmar.unsafeGetValue()->mediation().videoAvailable(),
                                     [](const bool& v) { return AN::AdAvailabilityExt::toAvailability(v); });
                               });
}

Option<AN::RewardedAdResult> AdsInitPart::KelmarRewarded::showRewarded(
    const std::string&, const AN::RewardedPlacement& placement) {
  auto kelmar = api_.value();
  if (kelmar.isNone()) return {};
  auto closed = kelmar.unsafeGetValue()->mediation().showVideo(placement.value());
  // A none from the mediation is passed on as it is, the same answer as for a missing API.
  if (closed.isNone()) return {};
  // The result holds a bool derived from the close: Finished gives true, any other reason gives
  // false.
  return Option<AN::RewardedAdResult>(AN::RewardedAdResult{closed.unsafeGetValue().map(
      [](const K::AdCloseResult& r) { return r.reason == K::AdCloseReason::Finished; })});
}

}  // namespace Assets::Code::Init
