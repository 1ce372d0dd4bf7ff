#pragma once
// The sounds a child hears for what they touch and what happens to them, named in one data asset
// ("Sounds/SoundCues" under Resources): a click for every button, and a sound for each analytics event that
// the cue table lists (a level won or lost, a car, part or world unlocked, coins counted, too few coins).
// The table keys on the events the game already reports, so a new unlock or reward gets its sound from the
// data alone. Without the asset the game plays none of them.
//
//   {"kind": "asset", "type": "SoundCues", "button": {"asset": "Resources/Sounds/Cues/Click.json"},
//    "events": [{"event": "level_finished", "param": "won", "value": "True",
//                "sound": {"asset": "Resources/Sounds/Cues/Win.json"}}]}

#include <memory>
#include <string>
#include <vector>

#include "Assets/Plugins/Vendor/WrenGame/Analytics/IAnalyticsEvent.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Analytics/WrenAnalytics.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfo.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/DataAsset.hpp"

namespace engine {
class SceneObject;
}

namespace Assets::Code::Init {

class SoundCues final : public engine::DataAsset {
 public:
  struct EventCue {
    std::string event;
    std::string param;  // empty: any parameters
    std::string value;
    engine::Handle<Assets::modules::module_sounds::SoundInfo> sound;
    void fields(engine::FieldVisitor& v);
  };

  engine::Handle<Assets::modules::module_sounds::SoundInfo> button;
  std::vector<EventCue> events;

  void fields(engine::FieldVisitor& v) override;

  // The game's cues, or nullptr when the data has none.
  static SoundCues* load();

  // The first cue that fits the event's name and parameters (at most one sound per event).
  const EventCue* cueFor(const std::string& event,
                         const com::quillbeam::WrenGame::Analytics::ParamMap& params) const;
  // Plays the sound of every event the record carries that has a cue, each named event once.
  void playFor(const com::quillbeam::WrenGame::Analytics::IAnalyticsEvent& record) const;
  // Plays the button click when the clicked object is a control that takes the click now.
  void playForClick(engine::SceneObject& clicked) const;
};

// Reports to the game's analytics and plays each event's cue.
class SoundCueAnalytics final : public com::quillbeam::WrenGame::Analytics::WrenAnalytics {
 public:
  SoundCueAnalytics(std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics> inner,
                    engine::Handle<SoundCues> cues)
      : inner_(std::move(inner)), cues_(cues) {}
  void report(const com::quillbeam::WrenGame::Analytics::IAnalyticsEvent& event) override;

 private:
  std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics> inner_;
  engine::Handle<SoundCues> cues_;
};

// Loads the cues; gives every button click its sound and returns the analytics that play the event cues
// (the given analytics when the data has no cues).
std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics> withSoundCues(
    std::shared_ptr<com::quillbeam::WrenGame::Analytics::WrenAnalytics> analytics);

}  // namespace Assets::Code::Init
