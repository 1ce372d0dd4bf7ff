#pragma once

// LoadingCoverBinding: the main scene's full-screen cover that hides level loading.
//
// Its runtime `Init` counts the loads that are running: the cover shows from the first `startedLoading`
// until the last `finishedLoading` and the unloading of unused assets after it have both ended. At most
// one load at a time shows the progress bar, which never moves back during a load. An optional tips
// runtime shows a random tip per load. Misuse (a second load with a bar, progress without one, a finish
// without a load) is logged as an error and leaves the count and the bar consistent.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Logger/ILog.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxVal.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/StageOption.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/FieldVisitor.hpp"
#include "engine/core/Handle.hpp"
#include "engine/data/DataAsset.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"

namespace Assets::Code::Screens {

// The edition's loading tips: the template of the tip's UI text and the tips.
class LoadingCoverTipsBinding final : public engine::DataAsset {
 public:
  // A template whose root carries the tip's Text.
  engine::Handle<engine::Template> tipHolder;
  std::vector<std::string> tips;
  void fields(engine::FieldVisitor& v) override {
    v.field("tipHolder", tipHolder);
    v.field("tips", tips);
  }
};

// The edition's editor-set optional reference to its loading tips, stored as any optional asset reference
// ({"_isSome": ..., "_value": {"asset": ...}}); one set to an asset of another kind is reported when the
// edition loads.
class LoadingCoverTipsOpt final : public com::quillbeam::WrenLib::stage_serialization::StageOption<
                                      engine::Handle<LoadingCoverTipsBinding>> {
  using Base =
      com::quillbeam::WrenLib::stage_serialization::StageOption<engine::Handle<LoadingCoverTipsBinding>>;

 public:
  using Base::Base;
};

class LoadingCoverBinding final : public engine::Component {
 public:
  engine::Handle<engine::Image> loadingText;
  engine::Handle<engine::Slider> progressBar;
  void fields(engine::FieldVisitor& v) override {
    v.field("loadingText", loadingText);
    v.field("progressBar", progressBar);
  }

  class Init;
};

// The tips runtime: one tip text under the cover.
class LoadingCoverTips final {
 public:
  // Throws std::invalid_argument when the tip template is not set or has no Text.
  LoadingCoverTips(const LoadingCoverTipsBinding& backing, LoadingCoverBinding& cover);
  // A random tip, or "" when there are none.
  void changeTip();
  void setActive(bool enabled);
  const engine::Handle<engine::Text>& holder() const { return holder_; }

 private:
  std::vector<std::string> tips;
  engine::Handle<engine::Text> holder_;
};

class LoadingCoverBinding::Init final {
 public:
  using UnloadUnusedAssets =
      ::Fn<com::quillbeam::WrenLib::Concurrent::Future<com::quillbeam::WrenLib::Functional::Unit>>;

  // `unloadUnusedAssets` starts the engine's clean-up after the last load (default: done in the next
  // frame); `log` defaults to the default logger.
  Init(LoadingCoverBinding& backing, engine::Handle<engine::Sprite> loadingTextSprite,
       const LoadingCoverTipsBinding* tips = nullptr,
       com::quillbeam::WrenLib::Functional::Option<std::shared_ptr<com::quillbeam::WrenLib::Logger::ILog>>
           log = {},
       UnloadUnusedAssets unloadUnusedAssets = {});
  ~Init();
  Init(const Init&) = delete;
  Init& operator=(const Init&) = delete;

  void startedLoading(bool showLoadingBar, bool showTip);
  void setProgress(float percent);
  void setProgressRaw(float percent);
  void finishedLoading();

  const std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>>& isActive() const {
    return isActive_;
  }
  std::uint32_t count() const { return count_->value(); }
  const com::quillbeam::WrenLib::Functional::Option<std::shared_ptr<LoadingCoverTips>>& tipsOpt() const {
    return tipsOpt_;
  }

 private:
  engine::Handle<LoadingCoverBinding> backing;
  std::shared_ptr<com::quillbeam::WrenLib::Logger::ILog> log;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<std::uint32_t>> count_;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::RxRef<bool>> cleanupUnderway;
  std::shared_ptr<com::quillbeam::WrenLib::Reactive::IRxVal<bool>> isActive_;
  bool showLoadingBar = false;
  com::quillbeam::WrenLib::Functional::Option<std::shared_ptr<LoadingCoverTips>> tipsOpt_;
  UnloadUnusedAssets unloadUnusedAssets_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Assets::Code::Screens
