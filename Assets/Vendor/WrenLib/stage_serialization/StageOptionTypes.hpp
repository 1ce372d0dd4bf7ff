#pragma once

// The concrete optional values the editor stores, one per element type in use. They add nothing to
// StageOption<A>: code reads them through its operations.

#include <cstdint>

#include "Assets/Vendor/WrenLib/stage_serialization/StageOption.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/Tag.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/core/Vector2.hpp"
#include "engine/core/Vector3.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Text.hpp"

#define WREN_STAGE_OPTION(Name, Element)                                                           \
  class Name final : public ::com::quillbeam::WrenLib::stage_serialization::StageOption<Element> { \
    using Base = ::com::quillbeam::WrenLib::stage_serialization::StageOption<Element>;             \
                                                                                                   \
   public:                                                                                         \
    using Base::Base;                                                                              \
  }

namespace com::quillbeam::WrenLib::stage_serialization {

WREN_STAGE_OPTION(StageOptionInt, std::int32_t);
WREN_STAGE_OPTION(StageOptionUInt, std::uint32_t);
WREN_STAGE_OPTION(StageOptionULong, std::uint64_t);
WREN_STAGE_OPTION(StageOptionFloat, float);
WREN_STAGE_OPTION(StageOptionVector2, engine::Vector2);
WREN_STAGE_OPTION(StageOptionVector3, engine::Vector3);
WREN_STAGE_OPTION(StageOptionKeyCode, engine::KeyCode);
// The engine's physics layer mask: one bit per layer.
WREN_STAGE_OPTION(StageOptionLayerMask, std::uint32_t);
WREN_STAGE_OPTION(StageOptionTag, Tag);
WREN_STAGE_OPTION(StageOptionAudioClip, engine::Handle<engine::AudioClip>);
WREN_STAGE_OPTION(StageOptionSprite, engine::Handle<engine::Sprite>);
WREN_STAGE_OPTION(StageOptionSceneObject, engine::Handle<engine::SceneObject>);
WREN_STAGE_OPTION(StageOptionTransform, engine::Handle<engine::Transform>);
WREN_STAGE_OPTION(StageOptionRigidbody2D, engine::Handle<engine::Rigidbody2D>);
WREN_STAGE_OPTION(StageOptionText, engine::Handle<engine::Text>);

}  // namespace com::quillbeam::WrenLib::stage_serialization

namespace com::quillbeam::WrenLib::Data {

WREN_STAGE_OPTION(StageOptionDuration, Duration);

}  // namespace com::quillbeam::WrenLib::Data

#undef WREN_STAGE_OPTION
