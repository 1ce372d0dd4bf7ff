#pragma once
// The menu and level background music on one audio source of the main scene. The player follows three
// inputs: the clip to play, the music volume and the mixer group to route through, and the player's
// "music-enabled" setting. Music switches at once (no fades): a new clip while music is on restarts
// playback with it, switching music on restarts the current clip from its beginning, switching it off
// stops the source.
//
// Who feeds it: start-up makes the one player with the edition's default clip and volume; the screens
// call `changeMixerGroup` then `changeClip` whenever the selected world or the active screen changes.

#include <memory>
#include <utility>

#include "Assets/Plugins/modules/module-sounds/MixerGroupOpt.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Handle.hpp"

namespace Assets::modules::module_sounds {

class BackgroundMusicPlayer final : public IDisposable {
 public:
  using Clip = engine::Handle<engine::AudioClip>;

  // Music starts at once when music is on. The source's looping and other settings stay as the scene
  // set them.
  BackgroundMusicPlayer(Clip defaultClip, float defaultVolume, engine::AudioSource& source);
  ~BackgroundMusicPlayer() override;
  BackgroundMusicPlayer(const BackgroundMusicPlayer&) = delete;
  BackgroundMusicPlayer& operator=(const BackgroundMusicPlayer&) = delete;

  const Clip defaultClip;
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<Clip>> currentClip;
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<float>> currentVolume;
  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::Subject<MixerGroupOpt>> newMixerGroup;

  // The clip already held changes nothing.
  void changeClip(Clip clip) { currentClip->setValue(std::move(clip)); }
  // None: the music plays straight to the output.
  void changeMixerGroup(MixerGroupOpt group) { newMixerGroup->push(group); }

  // Ends both subscriptions; the source keeps doing what it was doing.
  void Dispose() override { tracker_.Dispose(); }

 private:
  struct ClipAndEnabled {
    Clip clip;
    bool enabled = false;
    friend bool operator==(const ClipAndEnabled&, const ClipAndEnabled&) = default;
  };

  void apply(const ClipAndEnabled& state);

  engine::Handle<engine::AudioSource> source_;
  com::quillbeam::WrenLib::Functional::DisposableTracker tracker_;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<ClipAndEnabled>> clipAndEnabled_;
};

}  // namespace Assets::modules::module_sounds
