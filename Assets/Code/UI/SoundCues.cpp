/*
 * Plays sounds for clicks and for reported analytics events, as a loaded cue table directs.
 * withSoundCues sets up both paths: a click listener, and a wrapper that passes a report to the
 * inner analytics and then looks up its cues. Both hold the table by handle and check it on use,
 * so without it reports still go through, silently.
 */
#include "Assets/Code/UI/SoundCues.hpp"

#include <set>

#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/data/Resources.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Toggle.hpp"

namespace Assets::Code::Init {

namespace A = com::quillbeam::WrenGame::Analytics;
using Assets::modules::module_sounds::SoundInfo;

void SoundCues::EventCue::fields(engine::FieldVisitor& v) {
  v.field("event", event);
  v.field("param", param);
  v.field("value", value);
  v.field("sound", sound);
}

void SoundCues::fields(engine::FieldVisitor& v) {
  v.field("button", button);
  v.field("events", events);
}

SoundCues* SoundCues::load() {
  return engine::Resources::instance().load<SoundCues>("Sounds/SoundCues");
}

const SoundCues::EventCue* SoundCues::cueFor(const std::string& event, const A::ParamMap& params) const {
  for (const auto& cue : events) {
    // A cue without a sound is passed over, so a later cue for the same event can still match.
    if (cue.event != event || !cue.sound) continue;
    // Table order matters: a cue for "level_finished" without a parameter hides a later one that
    // asks for "won" to be "True".
    if (cue.param.empty()) return &cue;
    const auto value = params.get(cue.param);
    // The value is read only once it is known to exist, and it must match exactly, so "true" does
    // not fit "True".
    if (value.isSome() && value.unsafeGetValue() == cue.value) return &cue;
  }
  return nullptr;
}

namespace {
// A sound that outlives the screen it was started on: a click often changes the screen.
void playEverywhere(SoundInfo& sound) {
  sound.play(SoundInfo::PlayIn::allScenes(), 1.0f, 0.0f, {});
}
}  // namespace

void SoundCues::playFor(const A::IAnalyticsEvent& record) const {
  // One record may reach several loggers under the same name: it sounds once.
  std::set<std::string> heard;
  const A::ParamMap none;
  auto hear = [&](const std::string& name, const std::shared_ptr<A::ParamMap>& params) {
    // The name is noted before the cue is looked up. A second event of the same name is therefore
    // dropped even when the first had no cue or other parameters.
    if (!heard.insert(name).second) return;
    if (const auto* cue = cueFor(name, params ? *params : none)) playEverywhere(*cue->sound.get());
  };
  // The four checks are independent because one record may implement several of these interfaces.
  // Their order decides whose parameters count when a name repeats.
  if (const auto* tds = dynamic_cast<const A::IKelmarTDEvents*>(&record))
    for (const auto& e : tds->kelmarTdEvents()) hear(e->eventName(), e->kelmarParams());
  if (const auto* td = dynamic_cast<const A::IKelmarTDEvent*>(&record))
    hear(td->eventName(), td->kelmarParams());
  if (const auto* fs = dynamic_cast<const A::IFlurryEvents*>(&record))
    for (const auto& e : fs->flurryEvents()) hear(e->eventName(), e->flurryParams());
  if (const auto* f = dynamic_cast<const A::IFlurryEvent*>(&record)) hear(f->eventName(), f->flurryParams());
}

void SoundCues::playForClick(engine::SceneObject& clicked) const {
  auto* sound = button.get();
  if (sound == nullptr) return;
  // One control that takes the click is enough: an active forwarder makes the sound even beside a
  // disabled button.
  bool takes = false;
  if (auto* f = clicked.getComponent<com::quillbeam::WrenLib::Components::ui::UIClickForwarder>())
    takes = f->isActiveAndEnabled();
  if (auto* b = clicked.getComponent<engine::Button>())
    takes = takes || (b->isActiveAndEnabled() && b->isInteractable());
  if (auto* t = clicked.getComponent<engine::Toggle>())
    takes = takes || (t->isActiveAndEnabled() && t->isInteractable());
  if (takes) playEverywhere(*sound);
}

void SoundCueAnalytics::report(const A::IAnalyticsEvent& event) {
  // The report goes on first and does not depend on whether a cue exists.
  inner_->report(event);
  if (auto* cues = cues_.get()) cues->playFor(event);
}

std::shared_ptr<A::WrenAnalytics> withSoundCues(std::shared_ptr<A::WrenAnalytics> analytics) {
  engine::Handle<SoundCues> cues(SoundCues::load());
  if (!cues) {
    // The empty listener goes under the same name as the real one below, so that one from an
    // earlier call does not stay in place.
    engine::EventSystem::setClickListener("sound cues", {});
    return analytics;
  }
  // The handle is captured by value and checked at the click, since the table may be gone by then.
  engine::EventSystem::setClickListener("sound cues", [cues](engine::SceneObject& clicked) {
    if (auto* c = cues.get()) c->playForClick(clicked);
  });
  return std::make_shared<SoundCueAnalytics>(std::move(analytics), cues);
}

}  // namespace Assets::Code::Init
