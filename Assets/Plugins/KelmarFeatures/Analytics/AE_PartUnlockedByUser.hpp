// AE_PartUnlockedByUser ("part_unlocked_by_user"): a car part was unlocked in customisation.
// "part_id": the part's unique id; "part_tab": its type's selection tab (the enumerator's name);
// "part_title": its type's title.
#pragma once

#include "Assets/Plugins/KelmarFeatures/Analytics/AE_UnlockedByUser.hpp"

namespace Assets::Code::Init {

class AE_PartUnlockedByUser final : public AE_UnlockedByUser {
 public:
  AE_PartUnlockedByUser(bool successful, std::int32_t price, Method method, std::string name,
                        std::string partTab, std::string partTitle)
      : AE_UnlockedByUser(std::move(name), method, successful, price),
        partTab(std::move(partTab)),
        partTitle(std::move(partTitle)) {}

  const std::string partTab;
  const std::string partTitle;

  std::string eventName() const override { return "part_unlocked_by_user"; }

 protected:
  void addParams(com::quillbeam::WrenGame::Analytics::ParamMap& params) const override {
    params.add("part_id", name);
    params.add("part_tab", partTab);
    params.add("part_title", partTitle);
  }
};

}  // namespace Assets::Code::Init
