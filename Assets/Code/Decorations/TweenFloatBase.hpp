/*
 * Runs a fade as a coroutine that writes an interpolated value once per frame through the
 * subclass's SetValue. The forward starters first save the component's value through
 * SetOriginalValue, while the reverse ones rely on an earlier save; both then go through start,
 * which stops the old coroutine and launches a new one.
 */
#pragma once
// TweenFloatBase<T>: the float member of the fade family: fades a value of a component T on the same object
// from its current value to `value` (forward) or back to the saved one (reverse), over seconds of game time.

#include <memory>

#include "Assets/Vendor/WrenLib/Concurrent/CoroutineInterval.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/SceneObject.hpp"

namespace Assets::Code {

template <class T>
class TweenFloatBase : public engine::Component {
 public:
  float duration = 1.0f;
  float value = 0.0f;
  bool randomTween = false;
  float from = 0.0f, to = 0.0f;
  engine::Handle<T> component;
  float originalValue = 0.0f;

  virtual float SetValue(float v) = 0;
  virtual float SetOriginalValue() = 0;

  void StartTween(float seconds) {
    find();
    // Read before start, whose SetValue(0) may overwrite the component's value; read afterwards,
    // the value to return to would be lost. Called in the middle of another fade, this saves the
    // value reached so far.
    originalValue = SetOriginalValue();
    start(seconds, true);
  }
  void StartTweenWithDuration() { StartTween(duration); }
  void StartReverseColorTween(float seconds) {
    find();
    start(seconds, false);
  }
  void StartReverseColorTweenWithDuration() { StartReverseColorTween(duration); }
  void StartRandomColorTween() { StartTween(engine::Random::global().range(from, to)); }
  void StartRandomReverseColorTween() { StartReverseColorTween(engine::Random::global().range(from, to)); }
  void setDuration(float seconds) { duration = seconds; }
  bool RandomTween() const { return randomTween; }

  void fields(engine::FieldVisitor& v) override {
    v.field("duration", duration);
    v.field("value", value);
    v.field("randomTween", randomTween);
    v.field("from", from);
    v.field("to", to);
  }

 protected:
  void find() {
    if (!component) component = engine::Handle<T>(getComponent<T>());
  }

 private:
  void start(float seconds, bool forward) {
    if (coroutine_) coroutine_->stop();
    const float saved = SetValue(0);
    coroutine_ = startRoutine(tween(engine::Handle<TweenFloatBase>(this), seconds, saved, forward));
  }
  static engine::Steps tween(engine::Handle<TweenFloatBase> self, float seconds, float c, bool forward) {
    namespace Cc = com::quillbeam::WrenLib::Concurrent;
    auto e =
        Cc::CoroutineInterval(com::quillbeam::WrenLib::Data::Duration::fromSeconds(seconds)).GetEnumerator();
    while (e.MoveNext()) {
      // The component can go away between two frames, so the handle is checked after each resume.
      if (!self) co_return;
      // p falls as the progress rises. With value 1, c 0.2 and progress 0.25, p is 0.75: forward
      // writes 0.4, reverse writes 0.8.
      const float p = 1 - e.Current().value();
      self->SetValue(forward ? self->value + (c - self->value) * p : c + (self->value - c) * p);
      co_yield engine::NextFrame{};
    }
    if (!self) co_return;
    // Lands exactly on the end value, which the last step inside the loop need not have reached.
    self->SetValue(forward ? self->value : self->originalValue);
  }
  std::shared_ptr<engine::Routine> coroutine_;
};

}  // namespace Assets::Code
