/*
 * Plays a trick's flourish as one prebuilt timeline. awake hides both objects and builds the
 * timeline; runAnimations rewinds and replays it, and onDestroy stops and drops it. The timeline's
 * callbacks hold handles to the scene objects, not the binding itself.
 */
#include "Assets/Code/Screens/PlayUI/BackflipEffectBinding.hpp"

#include "Assets/Vendor/WrenLib/Tween/fun_tween/Eases.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenCallback.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerExts.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenTimeline.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/Tweener.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"

namespace Assets::Code::Screens {

namespace FT = com::quillbeam::WrenLib::Tween::fun_tween;

namespace {
void setActive(engine::Handle<engine::SceneObject> o, bool active) {
  if (auto* obj = o.get()) obj->setActive(active);
}
}  // namespace

void BackflipEffectBinding::awake() {
  engine::Handle<engine::SceneObject> icon =
      iconAnim ? engine::Handle<engine::SceneObject>(iconAnim->sceneObject())
               : engine::Handle<engine::SceneObject>();
  engine::Handle<engine::SceneObject> text =
      textGraphic ? engine::Handle<engine::SceneObject>(textGraphic->sceneObject())
                  : engine::Handle<engine::SceneObject>();
  // Hidden from the start; the timeline's callbacks are what show them.
  setActive(icon, false);
  setActive(text, false);
  build();
}

void BackflipEffectBinding::build() {
  // Without a text there is no timeline, and runAnimations then does nothing; a missing icon only
  // leaves out the icon's part.
  if (!textGraphic) return;
  engine::Handle<engine::SceneObject> text(textGraphic->sceneObject());
  engine::Handle<engine::SceneObject> icon =
      iconAnim ? engine::Handle<engine::SceneObject>(iconAnim->sceneObject())
               : engine::Handle<engine::SceneObject>();
  auto iconTween = iconAnim;
  engine::Handle<engine::Transform> textTransform(textGraphic->sceneObject().transform());
  auto callback = [](Act<> act) {
    return std::make_shared<FT::TweenCallback>([act](const FT::TweenCallback::Event& e) {
      // Acts only on a forward pass, so playing the timeline backwards neither shows nor hides
      // anything.
      if (e.playingForwards) act();
    });
  };
  auto timeline =
      FT::TweenTimeline::builder()
          .insert(0, callback([text] { setActive(text, true); }))
          .insert(0, FT::Tweener<>::tweenScale(textTransform, engine::Vector3(2.5f, 2.5f, 2.5f),
                                               engine::Vector3(1, 1, 1), FT::Eases::quintIn, 0.4f))
          .insert(0, FT::Tweener<>::tweenColorAlpha(textGraphic, 0, 1, FT::Eases::linear, 0.4f))
          .insert(0.4f, callback([icon, iconTween] {
                    // The icon is shown at 0.4 s, as the text's 0.4 s pop-in ends, and only then
                    // is its tween started.
                    setActive(icon, true);
                    if (auto* t = iconTween.get()) t->run(FT::FunTweenManager::Action::PlayForwards);
                  }))
          .insert(2.5f, callback([icon, text] {
                    setActive(icon, false);
                    setActive(text, false);
                  }))
          .build();
  textTween = FT::TweenManagerExts::managed(timeline, FT::TweenTime::OnUpdate);
}

void BackflipEffectBinding::runAnimations() {
  if (!textTween) return;
  // Without the rewind, a trick during a run in progress would not begin again from the text's
  // pop-in.
  textTween->rewind(false);
  textTween->play(true);
}

void BackflipEffectBinding::onDestroy() {
  // Dropping the pointer alone would not be sure to end a running tween, as others may share it.
  if (textTween) textTween->stop();
  textTween.reset();
}

}  // namespace Assets::Code::Screens
