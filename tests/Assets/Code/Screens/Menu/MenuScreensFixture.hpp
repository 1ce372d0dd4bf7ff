#pragma once
// The settings screen and the parental gate built from their templates in the data tree, on the dialog
// fixture's canvas, with preferences in a file, a recording analytics sink, and a small router in place of
// the screens part: back events go back, the settings button opens settings, the about button the about
// screen (where a test built one), links go through the gate.

#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "Assets/Code/Models/PlayerSettings.hpp"
#include "Assets/Code/Screens/AboutScreen.hpp"
#include "Assets/Code/Screens/Events/ScreenEventAboutButtonClick.hpp"
#include "Assets/Code/Screens/Events/ScreenEventBackClicked.hpp"
#include "Assets/Code/Screens/Events/ScreenEventOpenUrl.hpp"
#include "Assets/Code/Screens/Events/ScreenEventSettingsButtonClick.hpp"
#include "Assets/Code/Screens/ParentalGateScreen.hpp"
#include "Assets/Code/Screens/SettingsScreen.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_ParentalGate.hpp"
#include "Assets/Plugins/KelmarFeatures/Analytics/AE_UIButtonClick.hpp"
#include "Assets/Plugins/modules/module-sounds/AudioSettings.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"
#include "tests/Assets/Code/Screens/Dialog/DialogFixture.hpp"

namespace menu_screens_test {

namespace W = com::quillbeam::WrenLib;
namespace S = Assets::Code::Screens;
namespace E = Assets::Code::Screens::Events;
namespace D = Assets::Code::Screens::Dialog;

// Every report, as "name key=value".
class RecordingAnalytics final : public com::quillbeam::WrenGame::Analytics::WrenAnalytics {
 public:
  std::vector<std::string> events;
  void report(const com::quillbeam::WrenGame::Analytics::IAnalyticsEvent& event) override {
    if (const auto* g = dynamic_cast<const Assets::Code::Init::AE_ParentalGate*>(&event))
      events.push_back(std::string("parental_gate passed=") + (g->passed ? "True" : "False"));
    else if (const auto* b = dynamic_cast<const Assets::Code::Init::AE_UIButtonClick*>(&event))
      events.push_back("ui_button_click " + b->buttonName);
    else
      events.push_back("other");
  }
};

// A small striped picture standing in for an edition's promotional image.
inline std::shared_ptr<engine::Sprite> demoPromo() {
  auto texture = std::make_shared<engine::Texture2D>(84, 40);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 84; ++x)
      texture->setPixel(
          x, y,
          ((x + y) / 8) % 2 ? engine::Color{1.0f, 0.75f, 0.2f, 1} : engine::Color{0.95f, 0.4f, 0.55f, 1});
  texture->apply();
  return engine::Sprite::create(texture, engine::Rect(0, 0, 84, 40), {0.5f, 0.5f}, 40);
}

class MenuScreensFixture : public dialog_test::DialogFixture {
 protected:
  explicit MenuScreensFixture(int width = 1280, int height = 720) : DialogFixture(width, height) {
    prefsFile = std::filesystem::path(testOut()) /
                (std::string("menu-prefs-") +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
    std::filesystem::remove(prefsFile);
    useStore();
    // The start screen is an object of its own here, so that leaving it leaves the canvas on.
    screens.reset();
    auto& start = canvasRect->sceneObject().createChild("Start");
    start.addComponent<engine::RectTransform>();
    menu = std::make_shared<dialog_test::MenuScreen>(start);
    screens = Controller::create({}, menu, W::Data::scenes::SceneName("Empty"),
                                 W::Reactive::Subject<E::ScreenEventPtr>::a(), &D::ModalDialog::handleBack);
    engine::Resources::instance().setDataRoot(wren::sourcePath("Assets"));
    settingsObject = instantiate("Screens/SettingsScreen");
    gateObject = instantiate("Screens/ParentalGateScreen");
    settings = std::make_shared<S::SettingsScreen::Init>(*settingsObject->getComponent<S::SettingsScreen>(),
                                                         analytics, screens->eventStream());
    gate = std::make_shared<S::ParentalGateScreen::Init>(
        *gateObject->getComponent<S::ParentalGateScreen>(), analytics,
        [this]() -> S::Factories::DialogFactory& { return *factory; }, screens->eventStream(),
        [this] { return realtime; }, random);
    settingsObject->setActive(false);
    gateObject->setActive(false);
    routing = screens->eventStream()->subscribe(tracker, [this](const E::ScreenEventPtr& e) { route(e); });
  }
  ~MenuScreensFixture() override {
    tracker.Dispose();
    about.reset();
    gate.reset();
    settings.reset();
  }

  // A new store over the prefs file, and the flags made again from it (as after a restart).
  void useStore() {
    engine::PlayerPrefs::setShared(engine::PlayerPrefs::inFile(prefsFile.string()));
    Assets::modules::module_sounds::AudioSettings::resetForTests();
    Assets::Code::Models::PlayerSettings::resetForTests();
  }

  engine::SceneObject* instantiate(const std::string& path) {
    auto* t = engine::Resources::instance().load<engine::Template>(path);
    if (!t) throw std::runtime_error("no template " + path);
    engine::DataReport report;
    auto* o = t->instantiate(canvasRect->sceneObject().scene(), canvasRect, report);
    if (!o) throw std::runtime_error("template did not build: " + path + ": " + report.text());
    return o;
  }

  void route(const E::ScreenEventPtr& e) {
    events.push_back(e->text());
    if (dynamic_cast<const E::ScreenEventBackClicked*>(e.get())) {
      screens->back();
    } else if (dynamic_cast<const E::ScreenEventSettingsButtonClick*>(e.get())) {
      settingsObject->setActive(true);
      screens->goToNextScreen(settings);
    } else if (dynamic_cast<const E::ScreenEventAboutButtonClick*>(e.get()) && about) {
      about->backing->sceneObject().setActive(true);
      screens->goToNextScreen(about);
    } else if (const auto* url = dynamic_cast<const E::ScreenEventOpenUrl*>(e.get())) {
      const std::string address = url->url;
      gate->show([this, address] { opened.push_back(address); }, url->callSource);
      gateObject->setActive(true);
      screens->goToNextScreen(gate);
    }
  }

  std::string activeName() const { return screens->active()->value()->baseScreenName(); }

  // The six answer buttons' labels, as numbers.
  std::vector<int> labels() const {
    std::vector<int> out;
    for (const auto& b : gate->buttons) out.push_back(std::stoi(b->label->text()));
    return out;
  }

  std::filesystem::path prefsFile;
  RecordingAnalytics analytics;
  double realtime = 0;
  engine::Random random{20261228};
  engine::SceneObject* settingsObject = nullptr;
  engine::SceneObject* gateObject = nullptr;
  std::shared_ptr<S::SettingsScreen::Init> settings;
  std::shared_ptr<S::ParentalGateScreen::Init> gate;
  // Built by the tests that reach it; the about button leads to it only then.
  std::shared_ptr<S::AboutScreen::Init> about;
  W::Functional::DisposableTracker tracker;
  std::shared_ptr<W::Reactive::ISubscription> routing;
  std::vector<std::string> events;
  std::vector<std::string> opened;
};

}  // namespace menu_screens_test
