/*
 * Connects the publisher API to the start screen. Nothing is shown until `apiReady` has stored the
 * API; after that, each activation of the screen shows the bubble and lets the offerwall button
 * appear if there are offers. The screen is held through a handle and checked before use, since it
 * can be destroyed first.
 */
#include "Assets/Code/Init/PublisherItemsPart.hpp"
#include "engine/core/Saturating.hpp"

#include <utility>

namespace Assets::Code::Init {

PublisherItemsPart::PublisherItemsPart(Screens::Bindings::KelmarItems items, engine::Transform& startScreen,
                                       Models::CurrencyModel* coins,
                                       Screens::Bindings::KelmarItems::Gate gate)
    : items_(std::move(items)), startScreen_(startScreen), coins_(coins), gate_(std::move(gate)) {}

void PublisherItemsPart::apiReady(std::shared_ptr<com::quillbeam::WrenGame::kelmar::IKelmarAPI> api) {
  // A second API is ignored, so the button and its reward callback are never set up twice.
  if (!api || api_ || !startScreen_.alive()) return;
  api_ = std::move(api);
  // The callback holds the coins pointer and not this part; the coins model must outlive the
  // offerwall.
  auto* coins = coins_;
  offerwall_ = std::make_unique<Screens::Bindings::KelmarItems::OfferwallInit>(
      items_, api_->offerWall(), *startScreen_,
      [coins](const com::quillbeam::WrenGame::kelmar::FyberResult& r) {
        // An error answer grants nothing.
        if (!coins || !r.value.isRight()) return;
        coins->setSavedValue(engine::saturatingAdd(coins->savedValue(), r.value.unsafeGetRight().amount));
        coins->refreshViewValue();
      },
      gate_);
}

void PublisherItemsPart::startScreenActive() {
  if (!api_ || !startScreen_.alive()) return;
  items_.showBubble(*api_, *startScreen_, gate_);
  if (offerwall_) offerwall_->enableButtonIfOfferwallAvailable();
}

void PublisherItemsPart::startScreenCovered() {
  items_.hideBubble();
}

}  // namespace Assets::Code::Init
