/*
 * Holds only references and sounds, filled through the field visitor; it plays nothing itself and
 * leaves that to the code that reads it.
 */
#pragma once
// TricksBinding: the HUD's trick messages: a wheelie message and the back and front flip flourishes, with
// their sounds.

#include "Assets/Code/Screens/PlayUI/BackflipEffectBinding.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfoOption.hpp"
#include "Assets/Vendor/WrenLib/Components/WrenComponentBehaviour.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/FunTweenManager.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"

namespace Assets::Code::Screens {

// No handle is checked here, so a reader must test each one before use.
class TricksBinding : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  engine::Handle<engine::SceneObject> container;
  // The wheelie is driven by a tween manager directly, whereas both flips go through the same
  // effect type.
  engine::Handle<com::quillbeam::WrenLib::Tween::fun_tween::FunTweenManager> wheelieAnim;
  engine::Handle<BackflipEffectBinding> backFlipAnim;
  engine::Handle<BackflipEffectBinding> frontFlipAnim;
  modules::module_sounds::SoundInfoOption backFlipSound, frontFlipSound, wheelieSound;

  // The names are literals and do not follow a renamed member, so keep them matched to the data
  // stored under them.
  void fields(engine::FieldVisitor& v) override {
    v.field("container", container);
    v.field("wheelieAnim", wheelieAnim);
    v.field("backFlipAnim", backFlipAnim);
    v.field("frontFlipAnim", frontFlipAnim);
    v.field("backFlipSound", backFlipSound);
    v.field("frontFlipSound", frontFlipSound);
    v.field("wheelieSound", wheelieSound);
  }
};

}  // namespace Assets::Code::Screens
