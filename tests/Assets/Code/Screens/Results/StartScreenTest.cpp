// The start screen from its template: what its buttons raise, the back key, the drop-ins, the coin counters.
#include "Assets/Code/Screens/Events/StartScreenBack.hpp"
#include "Assets/Code/UI/UiAnimationsVox.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIExts.hpp"
#include "tests/Assets/Code/Screens/Results/ResultsFixture.hpp"

namespace results_test {
namespace {

class StartScreenTest : public ResultsFixture {
 protected:
  int count(const std::shared_ptr<W::Reactive::IRxObservable<Unit>>& clicks) {
    auto n = std::make_shared<int>(0);
    clicks->subscribe(tracker, [n](const Unit&) { ++*n; });
    counters.push_back(n);
    return static_cast<int>(counters.size()) - 1;
  }
  int clicks(int counter) const { return *counters[static_cast<std::size_t>(counter)]; }
  std::vector<std::shared_ptr<int>> counters;
};

TEST_F(StartScreenTest, ButtonsAndTheEventsTheyRaise) {
  auto& s = buildStart();
  const int playClicks = count(s.startClick());
  const int settings = count(W::Extensions::UIExts::uiClick(s.settings()->sceneObject()));
  const int about = count(W::Extensions::UIExts::uiClick(*s.aboutButtonOpt().get().get()));
  const int shop = count(W::Extensions::UIExts::uiClick(*s.shopButtonOpt().get().get()));
  show(shared(s));
  play(1.6f);  // the drop-ins have landed

  clickAt(objectAt(*s.sceneObject(), "Play Carrier/PlayButton"));
  EXPECT_EQ(clicks(playClicks), 1);
  EXPECT_EQ(reports->events, std::vector<std::string>{"MainMenu Play"});
  clickAt(s.settings()->sceneObject());
  clickAt(*s.aboutButtonOpt().get().get());
  clickAt(*s.shopButtonOpt().get().get());
  EXPECT_EQ((std::vector<int>{clicks(settings), clicks(about), clicks(shop)}), (std::vector<int>{1, 1, 1}));
  // The screen itself pushes nothing for them: the screens part turns the clicks into navigation.
  EXPECT_TRUE(events.empty());

  pressBack();
  EXPECT_EQ(events, std::vector<std::string>{E::StartScreenBack::instance()->text()});
  EXPECT_EQ(screens->active()->value().get(), start.get()) << "back never leaves the start screen";
  EXPECT_FALSE(s.backButtonEnabled());
}

TEST_F(StartScreenTest, TitleHiddenOnEveryEntryDropInOnlyOnTheFirst) {
  auto& s = buildStart();
  auto& title = objectAt(*s.sceneObject(), "Title");
  auto& image = dynamic_cast<engine::RectTransform&>(s.backing->_startImage->transform());
  auto& logo = dynamic_cast<engine::RectTransform&>(s.logoUIOpt().get()->transform());
  const engine::Vector2 imageAt = image.anchoredPosition(), logoAt = logo.anchoredPosition();
  // The logo moved the play button's carrier to its offset.
  EXPECT_EQ(s.backing->_startButtonOffsetTransform->localPosition(), (engine::Vector3{0, -90, 0}));

  show(shared(s));
  EXPECT_FALSE(title.activeSelf());
  EXPECT_FALSE(s.firstEnable());
  play(0.3f);  // the logo drops after 0.2 s, the play button after 0.5 s
  EXPECT_LT(image.anchoredPosition().y, imageAt.y - 500);
  EXPECT_GT(logo.anchoredPosition().y, -1000);
  play(1.4f);
  EXPECT_EQ(image.anchoredPosition(), imageAt);
  EXPECT_EQ(logo.anchoredPosition(), logoAt);

  // Leave and come back: the title is hidden again, nothing drops.
  title.setActive(true);
  screens->goToNextScreen(menu);
  frame();
  show(shared(s));
  EXPECT_FALSE(title.activeSelf());
  play(0.3f);
  EXPECT_EQ(image.anchoredPosition(), imageAt);
}

TEST_F(StartScreenTest, PlayButtonTemplateReplacesTheBuiltInOne) {
  auto& s = buildStart(/*withLogo*/ false, /*playTemplate*/ true);
  EXPECT_FALSE(s.backing->_start->sceneObject().activeSelf());
  EXPECT_TRUE(s.logoUIOpt().isNone());
  const int playClicks = count(s.startClick());
  show(shared(s));
  play(1.6f);
  // The clone is the last child made from the settings-button template after the real settings button.
  auto& root = s.sceneObject()->transform();
  engine::SceneObject* clone = nullptr;
  for (std::size_t i = 0; i < root.childCount(); ++i) {
    auto& c = root.child(i).sceneObject();
    if (c.name() == "StartSettingsButton" && &c != &s.settings()->sceneObject()) clone = &c;
  }
  ASSERT_NE(clone, nullptr);
  clickAt(*clone);
  EXPECT_EQ(clicks(playClicks), 1);
  EXPECT_TRUE(reports->events.empty()) << "only the built-in button reports the play click";
}

TEST_F(StartScreenTest, CoinCountersFollowTheLevelUpModule) {
  for (bool enabled : {false, true}) {
    SCOPED_TRACE(enabled);
    auto& s = buildStart(false, false, enabled);
    auto* view = s.asScreenWithCoinsView().get();
    EXPECT_EQ(view->coinsViewEnabled()->value(), enabled);
    EXPECT_EQ(view->expViewEnabled()->value(), enabled);
    EXPECT_EQ(view->premiumCurrencyViewEnabled()->value(), enabled);
  }
}

TEST_F(StartScreenTest, ShakeWigglesAfterItsDelayAndRepeats) {
  auto& o = canvasRect->sceneObject().createChild("Icon");
  auto shake = Assets::Code::UI::UiAnimationsVox::createShakeAnimation(
      o.transform(), 1.0f, W::Tween::fun_tween::TweenManager::Loop::forever(), 5);
  shake->play(true);
  const auto z = [&] {
    float a = o.transform().localEulerAngles().z;
    return a > 180 ? a - 360 : a;
  };
  play(0.5f);
  EXPECT_NEAR(z(), 0, 0.01);
  play(0.65f);  // 1.15 s: the end of the first swing
  EXPECT_NEAR(z(), -5, 0.6);
  play(0.4f);  // a pass is 1.4 s: back at rest in the next pass's delay
  EXPECT_NEAR(z(), 0, 0.01);
  o.destroy();
  frame();
  play(0.5f);  // disposed with its object: nothing runs on a dead transform
}

}  // namespace
}  // namespace results_test
