#pragma once
// TweenColorBase<T>: fades the colour of a component T on the same object, for scene events. A forward fade
// runs from the component's colour to `color` over the given seconds of game time; a reverse fade runs from
// `color` back to the colour saved by the last forward fade. A new fade replaces the running one. The
// subclasses say how T's colour is read (`SetOriginalColor`) and written (`SetColor`, which answers the
// saved colour).

#include <memory>

#include "Assets/Vendor/WrenLib/Concurrent/CoroutineInterval.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/SceneObject.hpp"

namespace Assets::Code {

template <class T>
class TweenColorBase : public engine::Component {
 public:
  float duration = 1.0f;
  engine::Color color;
  bool randomTween = false;
  float from = 0.0f, to = 0.0f;
  engine::Handle<T> component;
  engine::Color originalColor{0, 0, 0, 0};

  // Applies the colour to the component; answers originalColor.
  virtual engine::Color SetColor(engine::Color c) = 0;
  // The component's current colour.
  virtual engine::Color SetOriginalColor() = 0;

  void StartColorTween(float seconds) {
    find();
    originalColor = SetOriginalColor();
    stop();
    const engine::Color saved = SetColor({0, 0, 0, 0});
    coroutine_ = startRoutine(colorTween(engine::Handle<TweenColorBase>(this), seconds, saved, true));
  }
  void StartColorTweenWithDuration() { StartColorTween(duration); }
  void StartReverseColorTween(float seconds) {
    find();
    stop();
    const engine::Color saved = SetColor({0, 0, 0, 0});
    coroutine_ = startRoutine(colorTween(engine::Handle<TweenColorBase>(this), seconds, saved, false));
  }
  void StartReverseColorTweenWithDuration() { StartReverseColorTween(duration); }
  void StartRandomColorTween() { StartColorTween(engine::Random::global().range(from, to)); }
  void StartRandomReverseColorTween() { StartReverseColorTween(engine::Random::global().range(from, to)); }
  void setDuration(float seconds) { duration = seconds; }
  bool RandomTween() const { return randomTween; }
  bool running() const { return coroutine_ && coroutine_->running(); }

  void fields(engine::FieldVisitor& v) override {
    v.field("duration", duration);
    v.field("color", color);
    v.field("randomTween", randomTween);
    v.field("from", from);
    v.field("to", to);
  }

 protected:
  void find() {
    if (!component) component = engine::Handle<T>(getComponent<T>());
  }

 private:
  void stop() {
    if (coroutine_) coroutine_->stop();
    coroutine_.reset();
  }
  static engine::Color blend(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  static engine::Steps colorTween(engine::Handle<TweenColorBase> self, float seconds, engine::Color c,
                                  bool forward) {
    namespace Cc = com::quillbeam::WrenLib::Concurrent;
    auto e =
        Cc::CoroutineInterval(com::quillbeam::WrenLib::Data::Duration::fromSeconds(seconds)).GetEnumerator();
    while (e.MoveNext()) {
      if (!self) co_return;
      const float p = e.Current().value();
      self->SetColor(forward ? blend(self->color, c, 1 - p) : blend(c, self->color, 1 - p));
      co_yield engine::NextFrame{};
    }
    if (!self) co_return;
    self->SetColor(forward ? self->color : self->originalColor);
  }
  std::shared_ptr<engine::Routine> coroutine_;
};

}  // namespace Assets::Code
