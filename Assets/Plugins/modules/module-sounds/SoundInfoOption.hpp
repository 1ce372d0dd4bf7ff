#pragma once
// An optional sound asset set in the editor ({"_isSome": true, "_value": {"asset": "..."}}).

#include "Assets/Plugins/modules/module-sounds/SoundInfo.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageOption.hpp"
#include "engine/core/Handle.hpp"

namespace Assets::modules::module_sounds {

class SoundInfoOption final
    : public com::quillbeam::WrenLib::stage_serialization::StageOption<engine::Handle<SoundInfo>> {
  using Base = com::quillbeam::WrenLib::stage_serialization::StageOption<engine::Handle<SoundInfo>>;

 public:
  using Base::Base;
};

}  // namespace Assets::modules::module_sounds
