// IKelmarOfferWall: the publisher's offerwall, where the player completes offers for coins. A show's future
// completes with the SDK's next answer: its error message (left) or the coins granted (right).
#pragma once

#include "Assets/Plugins/KelmarFeatures/Sdk/FyberResult.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"

namespace com::quillbeam::WrenGame::kelmar {

class IKelmarOfferWall {
 public:
  virtual ~IKelmarOfferWall() = default;
  virtual bool isOfferwallAvailable() = 0;
  virtual WrenLib::Concurrent::Future<FyberResult> showOfferWall() = 0;
};

}  // namespace com::quillbeam::WrenGame::kelmar
