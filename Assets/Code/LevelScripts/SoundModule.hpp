/*
 * Holds one set of sounds as a data asset and hands them out through read-only accessors. fields()
 * fills the members from stored data; after that, most accessors pass their handle through opt(),
 * which turns an empty one into None, while the remaining three return their stored option by
 * reference. Callers therefore meet two different option types, depending on the sound.
 */
#pragma once
// SoundModule: an edition's optional menu, voice-over and reward sounds. Each accessor gives None for a
// field left empty; the three editor-optional ones are handed on as stored.
//   {"kind": "asset", "type": "SoundModule", "startSoundDelay": 0.5, "startScreenSound": {"asset": "..."},
//    "weaponSelectSound": {"_isSome": false}}

#include "Assets/Plugins/modules/module-sounds/SoundInfo.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfoOption.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/DataAsset.hpp"

namespace Assets::Code::LevelScripts {

class SoundModule final : public engine::DataAsset {
 public:
  using SoundInfo = Assets::modules::module_sounds::SoundInfo;
  using SoundInfoOption = Assets::modules::module_sounds::SoundInfoOption;
  using SoundOpt = com::quillbeam::WrenLib::Functional::Option<SoundInfo*>;

  float startSoundDelay = 0;  // seconds

  // The Option is built anew on each call, so it reflects the handle as it is at that moment.
  SoundOpt startScreenSound() const { return opt(_startScreenSound); }
  SoundOpt carScreenSound() const { return opt(_carScreenSound); }
  SoundOpt levelScreenSound() const { return opt(_levelScreenSound); }
  SoundOpt levelSelectedSound() const { return opt(_levelSelectedSound); }
  SoundOpt boxShownSound() const { return opt(_boxShownSound); }
  SoundOpt wonCoinsSound() const { return opt(_wonCoinsSound); }
  SoundOpt wonCarSound() const { return opt(_wonCarSound); }
  SoundOpt finishedAllLevels() const { return opt(_finishedAllLevels); }
  SoundOpt watchAdToGetMoreCoins() const { return opt(_watchAdToGetMoreCoins); }
  SoundOpt getBackForMoreCoinsSound() const { return opt(_getBackForMoreCoinsSound); }
  // These return references into this asset, so a caller must not keep one beyond the asset's
  // life.
  const SoundInfoOption& weaponUpgradeScreenSound() const { return _weaponUpgradeScreenSound; }
  const SoundInfoOption& carCustomizationScreenSound() const { return _carCustomizationScreenSound; }
  const SoundInfoOption& weaponSelectSound() const { return _weaponSelectSound; }

  void fields(engine::FieldVisitor& v) override;

  engine::Handle<SoundInfo> _startScreenSound, _carScreenSound, _levelScreenSound, _levelSelectedSound,
      _boxShownSound, _wonCoinsSound, _wonCarSound, _finishedAllLevels, _watchAdToGetMoreCoins,
      _getBackForMoreCoinsSound;
  // These carry their own set-or-unset state, the `_isSome` key in the example above, and so need
  // no opt().
  SoundInfoOption _weaponUpgradeScreenSound, _carCustomizationScreenSound, _weaponSelectSound;

 private:
  // The Option holds a plain pointer, which does not keep the sound alive; use it at once rather
  // than storing it.
  static SoundOpt opt(const engine::Handle<SoundInfo>& h) { return h ? SoundOpt(h.get()) : SoundOpt(); }
};

}  // namespace Assets::Code::LevelScripts
