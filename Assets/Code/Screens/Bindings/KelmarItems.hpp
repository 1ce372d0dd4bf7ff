#pragma once

// The publisher's items on the start screen: a cross-promotion bubble that drifts between the top and the
// bottom edge and opens the publisher's cross-promotion when tapped, and the offerwall button, whose result
// goes to the screens part (which turns it into coins).

#include <functional>
#include <memory>

#include "Assets/Plugins/KelmarFeatures/Kelmar/IKelmarAPI.hpp"
#include "Assets/Plugins/KelmarFeatures/Kelmar/IKelmarOfferWall.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManager.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Rect.hpp"
#include "engine/data/Template.hpp"
#include "engine/ui/RectTransform.hpp"

#include "Assets/Vendor/WrenLib/stage_serialization/StageOption.hpp"

namespace Assets::Code::Screens::Bindings {

// Drifts its rectangle inside its parent, one leg at a time: to a random x on the top edge, then on the
// bottom edge, and so on, at `speed` parent units per second. Starts once, on the first notice of a parent
// at least 1 unit wide; a speed of 0 or less keeps it still.
class FloatingBubble : public engine::Component {
 public:
  engine::Handle<engine::RectTransform> rt;
  float speed = 1.0f;  // parent units per second

  void fields(engine::FieldVisitor& v) override {
    v.field("rt", rt);
    v.field("speed", speed);
  }
  void onTransformParentChanged() override { onParentNotice(); }
  void onRectTransformDimensionsChange() override { onParentNotice(); }
  // A parent that grows sends its child no notice: until drifting starts, look at it every frame.
  void update() override {
    if (!started_) onParentNotice();
  }
  void onDestroy() override;

  bool started() const { return started_; }
  bool isOnTop() const { return isOnTop_; }

 private:
  void onParentNotice();
  void nextLeg();

  engine::Rect parentRect;
  bool started_ = false;
  bool isOnTop_ = false;
  std::shared_ptr<com::quillbeam::WrenLib::Tween::fun_tween::TweenManager> leg_;
};

class KelmarItems {
 public:
  // What stands between a tap and the publisher's pages (the parental gate in the game): it runs `pass` once
  // the grown-up has answered; `source` names the item for the gate's report. Without one the pages open
  // at once.
  using Gate = std::function<void(std::function<void()> pass, const std::string& source)>;

  engine::Handle<engine::Template> _bubblePrefab;     // a FloatingBubble and a UIClickForwarder at its root
  engine::Handle<engine::Template> _offerwallPrefab;  // a UIClickForwarder at its root

  void fields(engine::FieldVisitor& v) {
    v.field("_bubblePrefab", _bubblePrefab);
    v.field("_offerwallPrefab", _offerwallPrefab);
  }

  // Replaces any shown bubble with a new one under `parent`, when a cross-promotion is available.
  void showBubble(com::quillbeam::WrenGame::kelmar::IKelmarAPI& api, engine::Transform& parent,
                  Gate gate = {});
  void hideBubble();
  engine::SceneObject* bubbleObject() const { return bubble.get(); }

  class OfferwallInit;

 private:
  engine::Handle<engine::SceneObject> bubble;
};

// The edition's optional publisher items.
using StageOptionKelmarItems = com::quillbeam::WrenLib::stage_serialization::StageOption<KelmarItems>;

class KelmarItems::OfferwallInit {
 public:
  using Result = com::quillbeam::WrenGame::kelmar::FyberResult;
  // The button is made hidden; clicks open the offerwall and hand its result to `onResult`.
  OfferwallInit(const KelmarItems& items, com::quillbeam::WrenGame::kelmar::IKelmarOfferWall& offerWall,
                engine::Transform& parent, std::function<void(const Result&)> onResult, Gate gate = {});

  // Shown exactly when the offerwall is available now.
  void enableButtonIfOfferwallAvailable();
  engine::SceneObject* instance() const { return _instance.get(); }

 private:
  com::quillbeam::WrenGame::kelmar::IKelmarOfferWall& kelmarOfferWall;
  engine::Handle<engine::SceneObject> _instance;
};

}  // namespace Assets::Code::Screens::Bindings
