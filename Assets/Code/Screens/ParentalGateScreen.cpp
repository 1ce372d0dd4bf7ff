/*
 * Builds the six answer buttons once from a template, then runs each visit as a chain of questions
 * over one shared click subject. `show` drops what is left of the last visit and either puts up
 * the refusal text or calls `ask`, which waits for a single click. That click leads to the next
 * question or to `answered`, which reports the result, asks to leave and, on a wrong answer, sets
 * the cooldown. The failure count and the lock time are kept in this object, so they carry over
 * between visits.
 */
#include "Assets/Code/Screens/ParentalGateScreen.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "Assets/Code/Screens/Events/ScreenEventBackClicked.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_ParentalGate.hpp"
#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ObservableOps.hpp"
#include "engine/core/TypeRegistry.hpp"
#include "engine/data/Template.hpp"
#include "engine/ui/RectTransform.hpp"

namespace Assets::Code::Screens {

namespace W = com::quillbeam::WrenLib;
namespace Ops = W::Reactive::ObservableOps;
using W::Functional::Unit;

namespace {
// Both registrations run during static initialisation; the references exist only to make the calls
// happen.
[[maybe_unused]] const auto& buttonType = engine::registerComponentType<ParentalButton>("ParentalButton");
[[maybe_unused]] const auto& gateType =
    engine::registerComponentType<ParentalGateScreen>("ParentalGateScreen");

constexpr int smallestFactor = 2;
constexpr int largestFactor = 9;

// The largest size up to `largest` at which the text, wrapped, fits its rect's height.
void fitText(engine::Text& text, int largest) {
  // Null when the text has no RectTransform; the text then simply keeps the size `largest`.
  const auto* rect = dynamic_cast<const engine::RectTransform*>(&text.sceneObject().transform());
  int size = largest;
  text.setFontSize(size);
  // The size drops in steps of two and stops at 12 or just under: from 40 the floor is 12, from 31
  // it is 11. A text that is still too high then stays so.
  while (rect != nullptr && size > 12 && text.preferredHeight() > rect->rect().height) {
    size -= 2;
    text.setFontSize(size);
  }
}
}  // namespace

ParentalGateScreen::Init::Init(ParentalGateScreen& backing_,
                               com::quillbeam::WrenGame::Analytics::WrenAnalytics& analytics,
                               Fn<Factories::DialogFactory&> dialogFactory, EventObserver eventStream,
                               Fn<double> now, engine::Random& random)
    : DefaultScreen(ScreensEnum::ParentalGate, ""),
      backing(backing_),
      analytics_(analytics),
      dialogFactory_(std::move(dialogFactory)),
      eventStream_(std::move(eventStream)),
      now_(std::move(now)),
      random_(random),
      buttonClickIdx_(W::Reactive::Subject<int>::a()) {
  // The template button and the grid must be set, as both are dereferenced unchecked; the question
  // text and the close button may be missing.
  auto& templateButton = *backing_.button;
  auto& gridTransform = backing_.grid->transform();
  for (int i = 0; i < buttonCount; ++i) {
    auto* clone = engine::instantiate(templateButton, &gridTransform);
    auto& object = clone->sceneObject();
    object.setActive(true);
    auto* forwarder = object.getComponent<W::Components::ui::UIClickForwarder>();
    if (!forwarder) forwarder = &object.addComponent<W::Components::ui::UIClickForwarder>();
    // The handler holds its own share of the subject and not `this`, so a button that outlives
    // this object still has something to push to.
    auto clicks = buttonClickIdx_;
    forwarder->onClick()->subscribe(W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(object),
                                    [clicks, i](const Unit&) { clicks->push(i); });
    buttons.emplace_back(*clone);
  }
  templateButton.sceneObject().setActive(false);
  // Read before `fitText` can shrink the text, since both the refusal and the questions start from
  // this size.
  if (auto* q = backing_.questionText.get()) questionFontSize_ = q->fontSize();
  if (auto* close = backing_.close.get()) {
    auto events = eventStream_;
    close->onClick()->subscribe(
        W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(backing_.sceneObject()),
        [events](const Unit&) { events->push(Events::ScreenEventBackClicked::default_()); });
  }
}

// The lock runs out by the clock alone. The failure count stays above zero, so the next wrong
// answer costs a longer wait.
bool ParentalGateScreen::Init::locked() const {
  return failuresInARow_ > 0 && now_() < lockedUntil_;
}

ParentalGateScreen::Init& ParentalGateScreen::Init::show(Act<> onSuccess, std::string callSource) {
  callSource_ = W::Functional::Option<std::string>(std::move(callSource));
  // Must come before the lock check: a click left pending from an earlier visit would otherwise
  // still lead to that visit's action.
  disposableTracker_.Dispose();
  if (locked()) {
    if (auto* g = backing->grid.get()) g->setActive(false);
    if (auto* q = backing->questionText.get()) {
      q->setText("Ask a grown-up to try again later");
      fitText(*q, questionFontSize_);
    }
    // A locked visit drops `onSuccess`; it is not kept for when the lock ends.
    return *this;
  }
  ask(questionsToPass, std::make_shared<Act<>>(std::move(onSuccess)));
  return *this;
}

// Puts one question on the screen and waits for its click; `questionsLeft` counts this question
// too.
void ParentalGateScreen::Init::ask(int questionsLeft, std::shared_ptr<Act<>> onSuccess) {
  auto* b = backing.get();
  if (!b) return;
  // The upper bound is exclusive, hence the + 1; factors 2 to 9 give products from 4 to 81.
  const int a = random_.range(smallestFactor, largestFactor + 1);
  const int c = random_.range(smallestFactor, largestFactor + 1);
  const int answer = a * c;
  // Decoys from the two tables the question belongs to, so that they look like the answer.
  std::vector<int> decoys;
  // For 3 x 4 this collects 6 to 27 from the threes and 8 to 36 from the fours, without 12 and
  // with 24 only once: 13 decoys. Even when both factors are equal seven remain, and the buttons
  // need five.
  for (int f = smallestFactor; f <= largestFactor; ++f)
    for (int d : {a * f, f * c})
      if (d != answer && std::find(decoys.begin(), decoys.end(), d) == decoys.end()) decoys.push_back(d);
  // A forward shuffle: each place swaps with itself or a later one. Without it the five decoys
  // shown would come from the smallest factors every time.
  for (std::size_t i = 0; i + 1 < decoys.size(); ++i) {
    const auto j =
        i + static_cast<std::size_t>(random_.range(0, static_cast<std::int32_t>(decoys.size() - i)));
    std::swap(decoys[i], decoys[j]);
  }
  const int answerIndex = random_.range(0, buttonCount);
  if (auto* g = b->grid.get()) g->setActive(true);
  if (auto* q = b->questionText.get()) {
    q->setText(fmt::format("{0} x {1} = ?", a, c));
    // Undoes the shrinking a locked visit may have done.
    q->setFontSize(questionFontSize_);
  }
  // `d` moves on only for decoys: with the answer at index 2, buttons 0 and 1 take decoys 0 and 1,
  // and buttons 3 to 5 take decoys 2 to 4.
  for (int i = 0, d = 0; i < buttonCount; ++i) {
    const int shown = i == answerIndex ? answer : decoys[static_cast<std::size_t>(d++)];
    if (auto* button = buttons[static_cast<std::size_t>(i)].get())
      if (auto* label = button->label.get()) label->setText(std::to_string(shown));
  }
  // Each question makes its own one-click subscription, held by the tracker so that `show` and
  // `disable` can cancel it.
  Ops::subscribeForOneEvent(buttonClickIdx_, disposableTracker_,
                            [this, answerIndex, questionsLeft, onSuccess](const int& clicked) {
                              const bool right = clicked == answerIndex;
                              if (right && questionsLeft > 1) {
                                ask(questionsLeft - 1, onSuccess);
                                return;
                              }
                              // The leaving event is pushed before the guarded action runs, so
                              // whatever the action pushes comes after it.
                              answered(right);
                              if (right && *onSuccess) (*onSuccess)();
                            });
}

void ParentalGateScreen::Init::answered(bool right) {
  analytics_.report(Assets::Code::Init::AE_ParentalGate(right));
  eventStream_->push(Events::ScreenEventBackClicked::default_());
  if (right) {
    failuresInARow_ = 0;
    return;
  }
  // Uses the count before it is raised: the first failure gives 60 s, the second 120 s, the sixth
  // 1920 s, and the seventh would give 3840 s but is cut to 3600. The limit of 12 keeps the shift
  // within the integer's width however long the row of failures.
  const double cooldown =
      std::min(longestCooldownSeconds,
               firstCooldownSeconds * static_cast<double>(1u << std::min(failuresInARow_, 12)));
  ++failuresInARow_;
  lockedUntil_ = now_() + cooldown;
  dialogFactory_().createShortInfo("Wrong answer", "Close", Dialog::ButtonType::NEGATIVE);
}

// None until the first `show`; after that the label of the latest visit, a locked one included.
W::Functional::Option<std::string> ParentalGateScreen::Init::analyticsAdditionalData() const {
  if (callSource_.isNone()) return {};
  return W::Functional::Option<std::string>("parental-gate-source-" + callSource_.get());
}

void ParentalGateScreen::Init::disable() {
  DefaultScreen::disable();
  // An unanswered question ends with the screen, so its action cannot run after the gate is left.
  disposableTracker_.Dispose();
}

engine::Handle<engine::SceneObject> ParentalGateScreen::Init::sceneObject() const {
  if (const auto* b = backing.get()) return engine::Handle<engine::SceneObject>(b->sceneObject());
  return {};
}

}  // namespace Assets::Code::Screens
