#pragma once
// The publisher's items on the start screen, once the publisher API is ready: the offerwall button under
// the start screen (its coins go to the player's coins, stored and shown) and the cross-promotion bubble,
// made again each time the start screen becomes active and removed when another screen covers it. Both
// open the publisher's pages only past the gate.

#include <memory>

#include "Assets/Code/Models/CurrencyModel.hpp"
#include "Assets/Code/Screens/Bindings/KelmarItems.hpp"
#include "Assets/Plugins/KelmarFeatures/Kelmar/IKelmarAPI.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Transform.hpp"

namespace Assets::Code::Init {

class PublisherItemsPart {
 public:
  // `gate`: what a tap on the bubble or the offerwall button passes first (the parental gate).
  PublisherItemsPart(Screens::Bindings::KelmarItems items, engine::Transform& startScreen,
                     Models::CurrencyModel* coins, Screens::Bindings::KelmarItems::Gate gate = {});

  // Builds the offerwall button (once); the start screen's next activation shows the items.
  void apiReady(std::shared_ptr<com::quillbeam::WrenGame::kelmar::IKelmarAPI> api);
  void startScreenActive();
  void startScreenCovered();

  Screens::Bindings::KelmarItems& items() { return items_; }
  Screens::Bindings::KelmarItems::OfferwallInit* offerwall() const { return offerwall_.get(); }

 private:
  Screens::Bindings::KelmarItems items_;
  engine::Handle<engine::Transform> startScreen_;
  Models::CurrencyModel* coins_;
  Screens::Bindings::KelmarItems::Gate gate_;
  std::shared_ptr<com::quillbeam::WrenGame::kelmar::IKelmarAPI> api_;
  std::unique_ptr<Screens::Bindings::KelmarItems::OfferwallInit> offerwall_;
};

}  // namespace Assets::Code::Init
