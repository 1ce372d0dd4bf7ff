/*
 * Runs one bubble from the car's entry to its closing, as a state machine that only moves forward
 * within a showing. The trigger handler takes the message out of the text, opens the bubble and
 * starts typing, with the car braked alongside when it has a body. Taps seen in update() change
 * the letter pace or close the bubble, and the typing routine learns of both through the shared
 * pace and state. close() sets Closing before anything else, and typing ends at its next look at
 * the state.
 */
#include "Assets/Code/LevelEvents/TextBubble.hpp"

#include <algorithm>
#include <array>

#include "Assets/Code/Cars/BaseCar.hpp"
#include "Assets/Code/Cars/CarPhysicsUtilities.hpp"
#include "Assets/Code/LevelRun/PlayScreen.hpp"
#include "Assets/Code/code_events_vox/CarTriggers.hpp"
#include "Assets/Vendor/WrenLib/InputUtils/Pointer.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/Collider2D.hpp"

namespace Assets::Code::LevelEvents {

namespace {
namespace FT = com::quillbeam::WrenLib::Tween::fun_tween;
// The names and numbers repeat State, so a state added there needs an entry here and a larger
// array size.
constexpr std::array<engine::EnumEntry, 5> kStates{
    {{"NotStarted", 0}, {"Ongoing", 1}, {"OngoingFast", 2}, {"FinishedTyping", 3}, {"Closing", 4}}};
using HBS = LevelRun::HealthBindingState;
}  // namespace

std::span<const engine::EnumEntry> enumEntries(TextBubbleOnTrigger::State) {
  return kStates;
}

std::vector<std::string> letters(const std::string& message) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < message.size();) {
    const auto c = static_cast<unsigned char>(message[i]);
    // The lead byte gives the length: "é" is C3 A9, and C3 >> 5 is 6, so two bytes are taken. Were
    // C3 followed by "A", the check below would put n back to 1 and "A" would become a letter of
    // its own.
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A broken sequence is typed byte by byte rather than swallowing what follows.
    for (std::size_t k = 1; k < n; ++k)
      if (i + k >= message.size() || (static_cast<unsigned char>(message[i + k]) & 0xC0) != 0x80) n = 1;
    out.push_back(message.substr(i, n));
    i += n;
  }
  return out;
}

// --- TextBubbleBinding ------------------------------------------------------------------------------------

float TextBubbleBinding::popupDuration() {
  if (!popupAnim) return 0;
  return popupAnim->manager().timeline->duration();
}

void TextBubbleBinding::fields(engine::FieldVisitor& v) {
  v.field("text", text);
  v.field("popupAnim", popupAnim);
}

// --- TextBubbleOnTrigger ----------------------------------------------------------------------------------

LevelRun::ILevelRun* TextBubbleOnTrigger::playScreenOpt() {
  auto run = Screens::PlayScreen::instance();
  return run.isSome() ? run.get() : nullptr;
}

void TextBubbleOnTrigger::awake() {
  if (textBubble) textBubble->sceneObject().setActive(false);
}

bool TextBubbleOnTrigger::bubbleShown() const {
  return textBubble && textBubble->sceneObject().activeSelf();
}

void TextBubbleOnTrigger::onTriggerEnter2D(engine::Collider2D& other) {
  if (!enabled() || triggered || !textBubble) return;
  if (other.sceneObject().layer() != Assets::modules::code_events_vox::kBodyLayer) return;
  state = State::NotStarted;
  if (textBubble->text) {
    // The authored text is kept before it is cleared, since typing builds the text up again from
    // this copy.
    message = textBubble->text->text();
    textBubble->text->setText("");
  }
  _letterPopDuration = letterPopDuration;
  textBubble->sceneObject().setActive(true);
  if (textBubble->popupAnim) textBubble->popupAnim->run(FT::FunTweenManager::Action::PlayForwards);

  auto* run = playScreenOpt();
  auto* car = run ? run->car() : nullptr;
  if (car == nullptr) return;
  triggered = true;
  if (turnOffControlsDuringText) run->controls().setControlsActive(false, false, false, HBS::SameAsGoButton);
  if (auto* body = car->body())
    breakCorOpt = startRoutine(
        Cars::RigidBody2DUtils::breakRoutineV2(engine::Handle<engine::Rigidbody2D>(*body), breakingDuration));
  startRoutine(typeRoutine());
}

engine::Steps TextBubbleOnTrigger::typeRoutine() {
  // Typing waits out the braking time. The state is still NotStarted until then, so taps have no
  // effect.
  co_yield engine::WaitForSeconds{breakingDuration};
  if (state == State::Closing) co_return;
  state = State::Ongoing;
  const auto all = letters(message);
  // Letters keep to a schedule on the game clock, so frame lengths do not add up over a long message; a
  // letter that is due waits no frame for the one before it.
  double due = engine().time().timeAsDouble();
  std::size_t next = 0;
  while (next < all.size()) {
    // At 0.005 seconds per letter, a frame that comes 0.016 seconds after the first letter types
    // the three due at 0.005, 0.010 and 0.015. The small tolerance accepts a wait that ended a
    // rounding error early, as waits are passed on as floats.
    while (next < all.size() && due <= engine().time().timeAsDouble() + 1e-6) {
      if (textBubble && textBubble->text) textBubble->text->setText(textBubble->text->text() + all[next]);
      ++next;
      // Read anew for every letter, so a tap speeds up the letters after the current one.
      due += _letterPopDuration;
    }
    co_yield engine::WaitForSeconds{static_cast<float>(std::max(0.0, due - engine().time().timeAsDouble()))};
    if (state == State::Closing) co_return;
  }
  // The last letter's own wait.
  while (due > engine().time().timeAsDouble() + 1e-6) {
    co_yield engine::WaitForSeconds{static_cast<float>(due - engine().time().timeAsDouble())};
    if (state == State::Closing) co_return;
  }
  state = State::FinishedTyping;
  if (!closeAfterDelay) co_return;
  co_yield engine::WaitForSeconds{delayBeforeClose};
  // If a tap closed the bubble during the delay, close() ignores this call.
  close();
}

void TextBubbleOnTrigger::update() {
  if (!bubbleShown() || !com::quillbeam::WrenLib::InputUtils::Pointer::isDown()) return;
  // One tap does one thing: the tap that speeds up typing cannot also close the bubble, and
  // further taps are ignored until typing has finished.
  if (state == State::Ongoing) {
    state = State::OngoingFast;
    _letterPopDuration = letterPopFastDuration;
  } else if (state == State::FinishedTyping && closeOnClick) {
    close();
  }
}

void TextBubbleOnTrigger::close() {
  if (state == State::Closing) return;
  state = State::Closing;
  // close() is public and may be called while the braking routine still runs, so that routine is
  // ended here.
  if (breakCorOpt) {
    stopRoutine(breakCorOpt);
    breakCorOpt.reset();
  }
  if (textBubble && textBubble->popupAnim)
    textBubble->popupAnim->run(FT::FunTweenManager::Action::PlayBackwards);
  startRoutine(closeRoutine());
}

engine::Steps TextBubbleOnTrigger::closeRoutine() {
  // The wait matches the length of the animation now playing backwards, so the bubble is not
  // switched off halfway through it. onClose comes last, once the controls are back and the bubble
  // is hidden.
  co_yield engine::WaitForSeconds{textBubble ? textBubble->popupDuration() : 0.0f};
  if (turnOffControlsDuringText)
    if (auto* run = playScreenOpt()) run->controls().setControlsActive(true, true, true, HBS::SameAsGoButton);
  if (textBubble) textBubble->sceneObject().setActive(false);
  if (onClose.present()) onClose.invoke();
}

void TextBubbleOnTrigger::Reset() {
  WrenComponentBehaviour::Reset();
  auto* c = getComponent<engine::Collider2D>();
  if (c == nullptr || c->isTrigger()) return;
  c->setIsTrigger(true);
  engine::Log::info("Turning collider of " + sceneObject().name() + " into trigger, as it is required by " +
                        "TextBubbleOnTrigger script!",
                    this);
}

void TextBubbleOnTrigger::fields(engine::FieldVisitor& v) {
  v.field("textBubble", textBubble);
  v.field("onClose", onClose);
  v.field("turnOffControlsDuringText", turnOffControlsDuringText);
  v.field("closeAfterDelay", closeAfterDelay);
  v.field("closeOnClick", closeOnClick);
  v.field("delayBeforeClose", delayBeforeClose);
  v.field("letterPopDuration", letterPopDuration);
  v.field("letterPopFastDuration", letterPopFastDuration);
  v.field("breakingDuration", breakingDuration);
}

}  // namespace Assets::Code::LevelEvents
