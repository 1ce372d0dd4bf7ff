#pragma once

// AdsInitPartVOXs: this game's ads part; it also knows the edition's world models.

#include <memory>
#include <vector>

#include "Assets/Code/Init/AdsInitPart.hpp"
#include "Assets/Code/Models/WorldModel.hpp"

namespace Assets::Code::Init {

class AdsInitPartVOXs final : public AdsInitPart {
 public:
  AdsInitPartVOXs(AdsInitPartArgs args, std::vector<std::shared_ptr<Models::WorldModel>> wModels)
      : AdsInitPart(std::move(args)), wModels(std::move(wModels)) {}
  void init() override {}

  const std::vector<std::shared_ptr<Models::WorldModel>> wModels;
};

}  // namespace Assets::Code::Init
