#pragma once
// The economy screens (world unlock, daily rewards, lottery, surprise box) built from their templates in the
// data tree on the dialog fixture's 1280 x 720 canvas, with a scripted rewarded-ad service and helpers to
// click, to look at a picture and to check touch targets.

#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Screens/EconomyScreenTypes.hpp"
#include "Assets/Plugins/KelmarFeatures/Ads/RewardedAds.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Promise.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "tests/Assets/Code/Screens/Dialog/DialogFixture.hpp"

namespace economy_test {

namespace W = com::quillbeam::WrenLib;
namespace AN = com::quillbeam::WrenGame::AdNetworks;

// Rewarded videos by placement: available or not, and a show that the test ends.
class ScriptedAds final : public AN::RewardedAds {
 public:
  std::shared_ptr<W::Reactive::IRxVal<AN::AdAvailability>> rewardedAdAvailable(
      const AN::RewardedPlacement& placement) override {
    return ref(placement.value());
  }
  W::Functional::Option<AN::RewardedAdResult> showRewarded(const std::string& screen,
                                                           const AN::RewardedPlacement& placement) override {
    if (ref(placement.value())->value() != AN::AdAvailability::Available) return {};
    shows.push_back(screen + " " + placement.value());
    auto watched = W::Concurrent::Future<bool>::async(pending);
    return W::Functional::Option<AN::RewardedAdResult>(AN::RewardedAdResult{watched});
  }
  void setAvailable(const std::string& placement, bool available) {
    ref(placement)->setValue(available ? AN::AdAvailability::Available : AN::AdAvailability::NotAvailable);
  }
  // Ends the show that is on: watched to the end or closed early.
  void finish(bool watched) {
    ASSERT_TRUE(pending) << "no ad is showing";
    auto p = pending;
    pending.reset();
    p->complete(watched);
  }
  std::vector<std::string> shows;
  std::shared_ptr<W::Concurrent::Promise<bool>> pending;

 private:
  std::shared_ptr<W::Reactive::RxRef<AN::AdAvailability>> ref(const std::string& placement) {
    auto& r = refs[placement];
    if (!r) r = W::Reactive::RxRef<AN::AdAvailability>::a(AN::AdAvailability::NotAvailable);
    return r;
  }
  std::map<std::string, std::shared_ptr<W::Reactive::RxRef<AN::AdAvailability>>> refs;
};

class EconomyScreensFixture : public dialog_test::DialogFixture {
 protected:
  EconomyScreensFixture() : DialogFixture(1280, 720) {
    engine::Resources::instance().setDataRoot(wren::sourcePath("Assets"));
    Assets::Code::Screens::registerEconomyScreenTypes();
    // The first screen is an object of its own, so that leaving it leaves the canvas on.
    screens.reset();
    auto& start = canvasRect->sceneObject().createChild("Start");
    start.addComponent<engine::RectTransform>();
    menu = std::make_shared<dialog_test::MenuScreen>(start);
    screens = Controller::create({}, menu, W::Data::scenes::SceneName("Empty"),
                                 W::Reactive::Subject<Assets::Code::Screens::Events::ScreenEventPtr>::a(),
                                 &Assets::Code::Screens::Dialog::ModalDialog::handleBack);
  }

  engine::SceneObject& instantiate(const std::string& path, engine::Transform* parent = nullptr) {
    auto* t = engine::Resources::instance().load<engine::Template>(path);
    if (!t) throw std::runtime_error("no template " + path);
    engine::DataReport report;
    auto* o = t->instantiate(canvasRect->sceneObject().scene(), parent ? parent : canvasRect, report);
    if (!o) throw std::runtime_error("template did not build: " + path + ": " + report.text());
    return *o;
  }

  // Every active clickable object under `root` lies on screen and is at least `minSize` px each way.
  void expectTargetsOnScreen(engine::SceneObject& root, float minSize = 120) {
    for (auto* f : root.getComponentsInChildren<W::Components::ui::UIClickForwarder>(false)) {
      auto corners = dynamic_cast<engine::RectTransform&>(f->sceneObject().transform()).worldCorners();
      SCOPED_TRACE(f->sceneObject().name());
      EXPECT_GE(corners[0].x, 0);
      EXPECT_GE(corners[0].y, 0);
      EXPECT_LE(corners[2].x, 1280.0f);
      EXPECT_LE(corners[2].y, 720.0f);
      EXPECT_GE(corners[2].x - corners[0].x, minSize);
      EXPECT_GE(corners[2].y - corners[0].y, minSize);
    }
  }
  void savePicture(const std::string& name) {
    frame();
    render->readScreen().savePng(fmt::format("{0}/{1}.png", testOut(), name));
  }

  ScriptedAds ads;
};

}  // namespace economy_test
