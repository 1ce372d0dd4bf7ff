/*
 * Turns a cover template, or a cover already in the scene, into the object that the screens part
 * drives. The overload that takes a parent builds the template under it and then goes through the
 * overload that takes a binding, so both ways put the cover last among its siblings and give it
 * the edition's text image and tips. The adapter handed out forwards its calls to the binding's
 * Init.
 */
#include "Assets/Code/Init/LoadingCoverPart.hpp"

#include <stdexcept>

#include "Assets/Code/Screens/LoadingCoverBinding.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxValOps.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"

namespace Assets::Code::Init {

namespace {

class LoadingCover final : public ScreensPart::ILoadingCover {
 public:
  explicit LoadingCover(std::unique_ptr<Screens::LoadingCoverBinding::Init> cover)
      : cover_(std::move(cover)) {}
  void startedLoading(bool showLoadingBar, bool showTips) override {
    cover_->startedLoading(showLoadingBar, showTips);
  }
  void setProgress(float progress) override { cover_->setProgress(progress); }
  void finishedLoading() override { cover_->finishedLoading(); }
  ScreensPart::Rx<bool> isActive() override { return cover_->isActive(); }

 private:
  std::unique_ptr<Screens::LoadingCoverBinding::Init> cover_;
};

}  // namespace

std::shared_ptr<ScreensPart::ILoadingCover> createLoadingCover(const GameType::DataForGameType* edition,
                                                               engine::Transform& parent) {
  auto* t = engine::Resources::instance().load<engine::Template>("Screens/LoadingCover");
  // A missing template is allowed and gives null, which the caller must expect. A template that
  // loads but does not build, or has no binding, throws instead.
  if (!t) return nullptr;
  engine::DataReport report;
  auto* o = t->instantiate(parent.sceneObject().scene(), &parent, report);
  if (!o) throw std::runtime_error("GameScreensPart: the loading cover did not build: " + report.text());
  auto* binding = o->getComponent<Screens::LoadingCoverBinding>();
  if (!binding)
    throw std::runtime_error("GameScreensPart: the loading cover template has no LoadingCoverBinding");
  return createLoadingCover(edition, *binding);
}

std::shared_ptr<ScreensPart::ILoadingCover> createLoadingCover(const GameType::DataForGameType* edition,
                                                               Screens::LoadingCoverBinding& cover) {
  // Over everything its layer holds, the counters and their buttons too.
  cover.transform().setAsLastSibling();
  auto* binding = &cover;
  // Stays null without an edition or when the edition has no tips, and Init is given that null.
  // The text image is likewise an empty handle without an edition.
  const Screens::LoadingCoverTipsBinding* tips = nullptr;
  engine::Handle<engine::Sprite> text;
  if (edition) {
    const auto opt = edition->loadingCoverTipsOpt();
    if (opt.isSome()) tips = opt.unsafeGetValue().get();
    text = edition->loadingTextImage;
  }
  return std::make_shared<LoadingCover>(
      std::make_unique<Screens::LoadingCoverBinding::Init>(*binding, text, tips));
}

}  // namespace Assets::Code::Init
