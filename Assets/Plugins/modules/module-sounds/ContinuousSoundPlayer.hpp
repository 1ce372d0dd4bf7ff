#pragma once
// The component through which the game starts, re-weights, fades and stops one continuous sound. It
// holds at most one running sound: `stop` and `fadeOut` let go of it at once, so a `play` right after
// starts a second one while the first fades.

#include "Assets/Plugins/modules/module-sounds/ContinuousSoundHelper.hpp"
#include "Assets/Plugins/modules/module-sounds/ContinuousSoundInfo.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace Assets::modules::module_sounds {

class ContinuousSoundPlayer : public engine::Component {
 public:
  static constexpr float kFadeOutSeconds = 0.2f;

  engine::Handle<ContinuousSoundInfo> soundInfo;
  float defaultPlayVolume = 1.0f;
  bool playOnEnable = false;
  bool stopOnDisable = false;
  bool playInAllScenes = false;
  com::quillbeam::WrenLib::Functional::Option<engine::Handle<ContinuousSoundHelper>> playingAudio;

  // With playInAllScenes the player's own object survives scene loads.
  void init(ContinuousSoundInfo& soundInfo, bool playOnEnable, bool playInAllScenes);

  void play();
  void playWithVolume(float volume);
  // While a sound of this player still runs, nothing: it keeps its target and volume.
  void playWithTarget(engine::SceneObject& target, float volume);
  void fadeOut();
  void stop();
  // The running sound's volume multiplier.
  void setVolume(float volume);

  // The running sound, when it still exists.
  ContinuousSoundHelper* helper() const;

  void onEnable() override;
  void onDisable() override;
  void fields(engine::FieldVisitor& v) override;
};

}  // namespace Assets::modules::module_sounds
