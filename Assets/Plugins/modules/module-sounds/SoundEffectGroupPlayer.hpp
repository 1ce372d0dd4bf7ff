#pragma once
// Starts several sound assets at once, each after its own delay, and keeps the handles of the last start.
//   "sounds": [{"_soundInfo": {"asset": "..."}, "_delay": 250}]   (delay in milliseconds)

#include <vector>

#include "Assets/Plugins/modules/module-sounds/SoundEffectPlayerBase.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfo.hpp"
#include "Assets/Vendor/WrenLib/Collection/ImmutableArray.hpp"
#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "engine/core/Handle.hpp"

namespace Assets::modules::module_sounds {

class SoundEffectGroupPlayer : public SoundEffectPlayerBase {
 public:
  struct Sound {
    engine::Handle<SoundInfo> _soundInfo;
    com::quillbeam::WrenLib::Data::Duration _delay;

    const engine::Handle<SoundInfo>& soundInfo() const { return _soundInfo; }
    com::quillbeam::WrenLib::Data::Duration delay() const { return _delay; }
    void fields(engine::FieldVisitor& v);
  };

  std::vector<Sound> sounds;
  com::quillbeam::WrenLib::Collection::ImmutableArray<SoundInfo::AudioOperations> audioOperations;

  // Every entry in order, at `volume` after its delay; the new handles replace the old ones (which are
  // dropped, not stopped).
  void playWithVolume(float volume) override;
  void stop() override;
  void fields(engine::FieldVisitor& v) override;
};

}  // namespace Assets::modules::module_sounds
