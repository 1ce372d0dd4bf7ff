#pragma once
// The text bubble of story moments and hints: when the car's body enters the trigger, the car is braked,
// the bubble opens and types its message letter by letter; a tap types the rest fast, and after typing
// the bubble closes by itself or on a tap. While it is open the HUD controls may be switched off.
//
// A bubble fires once per object, and only while the run has a car; a bubble shown without a car stays
// open (typing never starts, so neither a tap nor the delay closes it).

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "Assets/Code/LevelRun/ILevelRun.hpp"
#include "Assets/Vendor/WrenLib/Components/WrenComponentBehaviour.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/FunTweenManager.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "engine/data/EditorEvent.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::LevelEvents {

// On the bubble: its text (whose authored content is the message) and the animation that opens it.
class TextBubbleBinding final : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  engine::Handle<engine::Text> text;
  engine::Handle<com::quillbeam::WrenLib::Tween::fun_tween::FunTweenManager> popupAnim;
  // Seconds the open animation takes (0 without one).
  float popupDuration();
  void fields(engine::FieldVisitor& v) override;
};

class TextBubbleOnTrigger final : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 public:
  enum class State : std::uint8_t {
    NotStarted = 0,
    Ongoing = 1,
    OngoingFast = 2,
    FinishedTyping = 3,
    Closing = 4
  };

  engine::Handle<TextBubbleBinding> textBubble;
  engine::EditorEvent onClose;
  bool turnOffControlsDuringText = true;
  bool closeAfterDelay = true;
  bool closeOnClick = true;
  float delayBeforeClose = 1;            // seconds from the end of typing to closing
  float letterPopDuration = 0.1f;        // seconds per letter
  float letterPopFastDuration = 0.005f;  // seconds per letter after a tap
  float breakingDuration = 0.2f;         // seconds the car is braked before typing starts

  State state = State::NotStarted;
  float _letterPopDuration = 0;
  bool triggered = false;
  std::string message;

  // The current level run, if any.
  static LevelRun::ILevelRun* playScreenOpt();

  void awake() override;
  void update() override;
  void onTriggerEnter2D(engine::Collider2D& other) override;
  // Editor reset: the collider must be a trigger.
  void Reset() override;
  // Ignored while already closing.
  void close();
  void fields(engine::FieldVisitor& v) override;

 private:
  engine::Steps typeRoutine();
  engine::Steps closeRoutine();
  bool bubbleShown() const;
  std::shared_ptr<engine::Routine> breakCorOpt;
};

std::span<const engine::EnumEntry> enumEntries(TextBubbleOnTrigger::State);

// The message split into the letters the bubble types: whole UTF-8 characters, so a letter never shows
// half a character.
std::vector<std::string> letters(const std::string& message);

}  // namespace Assets::Code::LevelEvents
