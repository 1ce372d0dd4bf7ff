// The loading cover: counting loads, the clean-up after the last one, the one progress bar, the tips.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Assets/Code/Screens/LoadingCoverBinding.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/Promise.hpp"
#include "engine/data/Resources.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

namespace S = Assets::Code::Screens;
namespace W = com::quillbeam::WrenLib;
using W::Functional::Unit;

// Builds a cover with a slider by hand and wraps it in a fresh Init for each test. Tests hold the
// clean-up open through a promise, which lets them look at the cover between the last finished
// load and the end of the clean-up.
class LoadingCoverTest : public wren_test::HeadlessEngineTest {
 protected:
  LoadingCoverTest()
      : HeadlessEngineTest(wren_test::HeadlessOptions().withInput().withRender().withUi().withScene("Test")) {
    auto& o = eng().createObject("Cover");
    o.addComponent<engine::RectTransform>();
    cover = &o.addComponent<S::LoadingCoverBinding>();
    auto& barObject = eng().createObject("Bar");
    barObject.addComponent<engine::RectTransform>();
    barObject.transform().setParent(&o.transform(), false);
    cover->progressBar = engine::Handle<engine::Slider>(&barObject.addComponent<engine::Slider>());
  }

  // The clean-up completes only when the test says so.
  std::unique_ptr<S::LoadingCoverBinding::Init> make(const S::LoadingCoverTipsBinding* tips = nullptr) {
    return std::make_unique<S::LoadingCoverBinding::Init>(
        *cover, engine::Handle<engine::Sprite>(), tips,
        W::Functional::Option<std::shared_ptr<W::Logger::ILog>>(), [this] {
          ++cleanups;
          // The future is tied to the promise stored in cleanupP, which is null until a clean-up
          // has started. A test may therefore complete it only after the last load has finished.
          return W::Concurrent::Future<Unit>::async(cleanupP);
        });
  }
  bool shown() const { return cover->sceneObject().activeSelf(); }
  float bar() const { return cover->progressBar->value(); }
  // Counts since the log was last cleared, not since the last call.
  std::size_t errors() const { return log_.count(engine::LogKind::Error); }

  S::LoadingCoverBinding* cover = nullptr;
  std::shared_ptr<W::Concurrent::Promise<Unit>> cleanupP;
  int cleanups = 0;
};

// The count goes 1, 2, 1, 0. Only the step to 0 starts the clean-up, and the cover goes away when
// that completes, not when the count reaches 0.
TEST_F(LoadingCoverTest, OverlappingLoadsShowTheCoverUntilTheLastFinishAndItsCleanUp) {
  auto c = make();
  EXPECT_FALSE(shown());
  c->startedLoading(false, false);
  EXPECT_TRUE(shown());
  c->startedLoading(false, false);
  c->finishedLoading();
  EXPECT_TRUE(shown());
  EXPECT_EQ(cleanups, 0);
  c->finishedLoading();
  EXPECT_EQ(cleanups, 1);
  EXPECT_TRUE(shown());  // the clean-up still runs
  cleanupP->complete(Unit{});
  EXPECT_FALSE(shown());
  EXPECT_EQ(errors(), 0u);
}

TEST_F(LoadingCoverTest, TheBarNeverMovesBackAndMisuseIsReportedWithoutBreakingTheCount) {
  auto c = make();
  c->startedLoading(true, false);
  EXPECT_TRUE(cover->progressBar->sceneObject().activeSelf());
  c->setProgress(0.6f);
  // A lower value is dropped without an error, so the bar stays at 0.6.
  c->setProgress(0.4f);
  EXPECT_FLOAT_EQ(bar(), 0.6f);
  EXPECT_EQ(errors(), 0u);

  c->finishedLoading();  // clean-up running, the bar field still set
  // The load is reported but still counted, so it needs its own finishedLoading below before the
  // cover can hide.
  c->startedLoading(false, false);
  EXPECT_TRUE(
      log_.contains(engine::LogKind::Error,
                    "startedLoading(False) called while a load with progress already exists. There should "
                    "only be one thing loading with progress at the time."));
  EXPECT_TRUE(cover->progressBar->sceneObject().activeSelf());  // the previous bar state stays
  c->finishedLoading();
  cleanupP->complete(Unit{});
  EXPECT_FALSE(shown());

  // Clears the earlier error, so the checks below see only what the following calls report.
  log_.clear();
  c->finishedLoading();
  EXPECT_TRUE(log_.contains(engine::LogKind::Error,
                            "finishedLoading called when nothing is loading as far as we know"));
  // The surplus call leaves the count at zero and does not take it below.
  EXPECT_EQ(c->count(), 0u);
  c->setProgress(0.9f);
  EXPECT_TRUE(log_.contains(engine::LogKind::Error, "setProgress called in a bad state!"));
}

TEST_F(LoadingCoverTest, TipsShowOneOfTheEditionsTipsOrNothing) {
  // The process id keeps test runs that go on at the same time out of each other's directory.
  const auto root = std::filesystem::temp_directory_path() / ("cover-tips-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Resources");
  // The stream is a temporary that closes at the end of this statement, so the file is completely
  // written before it is loaded.
  std::ofstream(root / "Resources/Tip.json")
      << R"({"kind": "template", "root": {"name": "Tip", "transform": {"type": "RectTransform"},
             "components": [{"type": "Text", "text": "x"}]}})";
  // Has to come before the load, which looks for Tip under this root.
  engine::Resources::instance().setDataRoot(root);
  auto* tipTemplate = engine::Resources::instance().load<engine::Template>("Tip");
  ASSERT_NE(tipTemplate, nullptr);

  for (const std::vector<std::string>& tips :
       {std::vector<std::string>{}, {"Tilt back on hills!", "Collect coins!"}}) {
    // Declared before the cover's Init, which receives its address, so it is destroyed after it.
    S::LoadingCoverTipsBinding binding;
    binding.tipHolder = engine::Handle<engine::Template>(tipTemplate);
    binding.tips = tips;
    auto c = make(&binding);
    ASSERT_TRUE(c->tipsOpt().isSome());
    auto* text = c->tipsOpt().unsafeGetValue()->holder().get();
    ASSERT_NE(text, nullptr);
    c->startedLoading(false, true);
    if (tips.empty())
      EXPECT_EQ(text->text(), "");
    else
      EXPECT_NE(std::find(tips.begin(), tips.end(), text->text()), tips.end()) << text->text();
    // The text object is shown even with an empty list of tips; it just has no words.
    EXPECT_TRUE(text->sceneObject().activeSelf());
    c->finishedLoading();
    // The second argument asks for tips. Without it the text left by the previous load has to be
    // hidden.
    c->startedLoading(false, false);
    EXPECT_FALSE(text->sceneObject().activeSelf());
  }
  // The resources are a singleton that outlives this test, so they are cleared before the files
  // behind them are deleted.
  engine::Resources::instance().clear();
  std::filesystem::remove_all(root);
}

}  // namespace
