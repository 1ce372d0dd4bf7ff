/*
 * Shows the tutorial by moving two upgrade buttons under its own object and placing the two holes.
 * A tap on either button calls reset(), which returns both buttons and hides the tutorial. Each
 * button's old parent and sibling index are kept in a Lifted record, whose button handle is set
 * only while the button is away.
 */
#include "Assets/Code/Tumble/WeaponTutorial.hpp"

#include "engine/core/SceneObject.hpp"

namespace Assets::Code::Tumble {

using com::quillbeam::WrenLib::Functional::Unit;

WeaponTutorial::Init::Init(WeaponTutorial& backing_, Button& a, Button& b, engine::Vector3 gemCounterPosition)
    : backing(backing_) {
  backing_.sceneObject().setActive(true);
  showing_ = true;
  lift(first, a);
  lift(second, b);
  if (auto* holes = backing_.holesMapper.get()) {
    // The first hole sits midway between the buttons: with x at 2 and 6 it lands at x = 4.
    if (auto* h = holes->_firstHolePos.get())
      h->setPosition((a.transform().position() + b.transform().position()) * 0.5f);
    if (auto* h = holes->_secondHolePos.get()) h->setPosition(gemCounterPosition);
  }
  // reset() does not end these subscriptions, so later taps call it again; by then no button is
  // lifted and showing_ is false, and nothing happens.
  const auto done = [this](const Unit&) { reset(); };
  a.onClick()->subscribe(tracker, done);
  b.onClick()->subscribe(tracker, done);
}

WeaponTutorial::Init::~Init() {
  Dispose();
}

void WeaponTutorial::Init::lift(Lifted& l, Button& b) {
  l.button = engine::Handle<engine::Transform>(&b.transform());
  l.parent = b.transform().parent() ? engine::Handle<engine::Transform>(b.transform().parent())
                                    : engine::Handle<engine::Transform>();
  // Read before setParent, which changes the button's place among siblings.
  l.siblingIndex = b.transform().siblingIndex();
  // Last under the tutorial: drawn above its tint.
  b.transform().setParent(&backing->transform(), true);
}

void WeaponTutorial::Init::putBack(Lifted& l) {
  auto* button = l.button.get();
  if (!button) return;
  if (auto* p = l.parent.get()) {
    button->setParent(p, true);
    // The index counts among the old parent's children, so it is set only after the button is back
    // there.
    button->setSiblingIndex(l.siblingIndex);
  }
  l.button = {};
}

void WeaponTutorial::Init::reset() {
  putBack(first);
  putBack(second);
  if (showing_)
    if (auto* b = backing.get()) b->sceneObject().setActive(false);
  showing_ = false;
}

// Unlike reset(), this neither hides the tutorial object nor clears showing_.
void WeaponTutorial::Init::Dispose() {
  tracker.Dispose();
  putBack(first);
  putBack(second);
}

}  // namespace Assets::Code::Tumble
