#pragma once
// Fades of level props driven by scene events: the colour of a light, of a renderer's materials and of a UI
// graphic; the scene's fog density, a light's intensity and a material's alpha cut-out, each forwards to
// its set value and back to where it started.

#include <memory>

#include "Assets/Code/Decorations/TweenColorBase.hpp"
#include "Assets/Vendor/WrenLib/Components/WrenComponentBehaviour.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/serialized/Light.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/Graphic.hpp"

namespace Assets::MiniScripts::Util {

using Light = com::quillbeam::WrenLib::Tween::fun_tween::Light;

// The colour of the light on its object.
class TweenDirectionalLightColor final : public Assets::Code::TweenColorBase<Light> {
 public:
  engine::Color SetColor(engine::Color c) override;
  engine::Color SetOriginalColor() override;
};

// The colour of every material of the renderer on its object; the first one's colour is where a fade starts.
class TweenTerraColor final : public Assets::Code::TweenColorBase<engine::Renderer> {
 public:
  engine::Color SetColor(engine::Color c) override;
  engine::Color SetOriginalColor() override;
};

// The colour of the UI graphic (a text, an image) on its object.
class TweenTextUIColor final : public Assets::Code::TweenColorBase<engine::Graphic> {
 public:
  engine::Color SetColor(engine::Color c) override;
  engine::Color SetOriginalColor() override;
};

// One value moved linearly over seconds of game time, ending exactly on its end value.
class ValueTween : public com::quillbeam::WrenLib::Components::WrenComponentBehaviour {
 protected:
  // Starts a routine that calls `apply(from + (to - from) * p)` every frame; `stopRunning` ends the last one.
  void tween(float from, float to, float seconds, bool stopRunning);
  virtual void apply(float value) = 0;
  bool tweening() const { return routine_ && routine_->running(); }

 private:
  static engine::Steps run(engine::Handle<ValueTween> self, float from, float to, float seconds);
  std::shared_ptr<engine::Routine> routine_;
};

// The scene's fog density, between the density it had and `density`.
class TweenFogDensity final : public ValueTween {
 public:
  float density = 0;
  float startingValue = 0;

  void start() override { UpdateStartingValue(); }
  void UpdateStartingValue();
  // From the current density to `density`; the current density becomes the one to return to.
  void StartTween(float seconds);
  // From `density` back to the density recorded by the last start or forward tween.
  void StartReverseTween(float seconds);
  void fields(engine::FieldVisitor& v) override { v.field("density", density); }

 protected:
  void apply(float value) override;
};

// The intensity of the light on its object, between the one it was created with and `intensity`. A new
// tween does not stop one that is running.
class TweenLightIntensity final : public ValueTween {
 public:
  float intensity = 1;
  float startingIntensity = 1;

  void awake() override;
  void StartTween(float seconds);
  void StartReverseTween(float seconds);
  void fields(engine::FieldVisitor& v) override { v.field("intensity", intensity); }

 protected:
  void apply(float value) override;

 private:
  engine::Handle<Light> light_;
};

// The alpha cut-out ("_Cutoff") of a renderer's own material, between `tweenFrom` and `tweenTo`. A new fade
// replaces the running one.
class TweenAlphaCutoff final : public ValueTween {
 public:
  engine::Handle<engine::Renderer> spriteRenderer;
  float tweenFrom = 0;
  float tweenTo = 1;

  void StartTween(float seconds) { tween(tweenFrom, tweenTo, seconds, true); }
  void StartReverseTween(float seconds) { tween(tweenTo, tweenFrom, seconds, true); }
  void fields(engine::FieldVisitor& v) override;

 protected:
  void apply(float value) override;
};

void registerPropTweensTypes();

}  // namespace Assets::MiniScripts::Util
