#pragma once

// IPurchasesInitPart: what the main controller needs of the unlock-flows part (coin and rewarded-ad
// unlocks): one `init` in its stage. NoPurchasesInitPart stands in while the game has none.

namespace Assets::Code::Init {

class IPurchasesInitPart {
 public:
  virtual ~IPurchasesInitPart() = default;
  virtual void init() = 0;
};

class NoPurchasesInitPart final : public IPurchasesInitPart {
 public:
  void init() override {}
};

}  // namespace Assets::Code::Init
