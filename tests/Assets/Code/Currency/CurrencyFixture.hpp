/*
 * Builds a fresh engine for each test, with simulated input and a canvas, and fills a coin module
 * asset by hand so that currency views can be made without a running game. Static state of the
 * library is reset before the engine is set up and again after the test body, so tweens and async
 * work do not carry over between tests. Tests hang their widgets under canvas or topBar and move
 * time on with frame() or seconds(); engine time stands still in between.
 */
#pragma once
// A headless 800 x 480 engine drawing an overlay canvas over a bright sky, with the economy data tree
// (the counter and gain-animation templates, coin and gem art) loaded from Assets. Frames are 1/60 s.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Assets/Code/Currency/CurrencyModuleInit.hpp"
#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Data/PrefVal/PrefValStorage.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerRunner.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/core/Engine.hpp"
#include "engine/data/DataModule.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIModule.hpp"
#include "tests/Assets/Code/GameStateFixture.hpp"
#include "tests/support/TestOut.hpp"

namespace currency_test {

namespace W = com::quillbeam::WrenLib;
namespace C = Assets::Code::Currency;

class CurrencyFixture : public ::testing::Test {
 protected:
  CurrencyFixture() {
    W::Logger::Log::resetForTests();
    W::Concurrent::ASync::resetForTests();
    W::Tween::fun_tween::TweenManagerRunner::resetForTests();
    W::Components::DebugConsole::DConsole::resetForTests();
    // Cleared before the DataModule is added below, so assets are loaded afresh and not carried
    // over from the previous test's engine.
    engine::Resources::instance().clear();
    eng.addModule<engine::InputModule>(engine::InputModule::Source::Simulated)
        .input()
        .setScreenSize(800, 480);
    engine::DeviceOptions o;
    o.headless = true;
    o.width = 800;
    o.height = 480;
    render = &eng.addModule<engine::RenderModule>(o);
    eng.addModule<engine::UIModule>();
    eng.addModule<engine::DataModule>(wren::sourcePath("Assets").string());
    eng.scenes().createScene("Test");
    engine::SceneObject& c = eng.createObject("Canvas");
    canvas = &c.addComponent<engine::RectTransform>();
    c.addComponent<engine::Canvas>();
    c.addComponent<engine::GraphicRaycaster>();
    engine::SceneObject& sky = c.createChild("Sky");
    auto& skyRect = sky.addComponent<engine::RectTransform>();
    skyRect.setSizeDelta({800, 480});
    auto& skyImage = sky.addComponent<engine::Image>();
    skyImage.setColor(engine::Color{0.45f, 0.8f, 1.0f, 1});
    skyImage.raycastTarget = false;
    engine::SceneObject& bar = c.createChild("Top bar");
    topBar = &bar.addComponent<engine::RectTransform>();
    topBar->setAnchoredPosition({240, 170});

    coinSprite = load<engine::Sprite>("Currency/Coin");
    module._currencySprite = engine::Handle<engine::Sprite>(coinSprite.get());
    module._currencyView =
        engine::Handle<engine::Template>(load<engine::Template>("Currency/CoinsCounter").get());
    module._currencyTransferBindingPrefab =
        engine::Handle<engine::Template>(load<engine::Template>("Currency/CurrencyTransfer").get());
  }
  // The body runs while the members still exist, so pending tweens and async work are dropped
  // before the engine and its objects are destroyed.
  ~CurrencyFixture() override {
    W::Tween::fun_tween::TweenManagerRunner::resetForTests();
    W::Concurrent::ASync::resetForTests();
    W::Components::DebugConsole::DConsole::resetForTests();
  }

  // Throws on a missing asset, so a bad path fails the test at once instead of giving a null
  // handle later. The returned pointer owns nothing: it is built from an empty owner, so its end
  // deletes nothing and handles made from a temporary one stay valid.
  template <class T>
  static std::shared_ptr<T> load(const std::string& path) {
    T* t = engine::Resources::instance().load<T>(path);
    if (t == nullptr) throw std::runtime_error("cannot load " + path);
    // The store keeps the asset for the whole test.
    return std::shared_ptr<T>(std::shared_ptr<T>(), t);
  }

  void frame() { eng.tick(1.0f / 60.0f); }
  void seconds(float s) {
    // Adding 0.5 rounds to the nearest frame: 0.35 s is 21 frames. Plain truncation could drop one
    // when the float product lands just under a whole number.
    for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) frame();
  }

 public:
  static std::string testOut() { return test_support::testOut(); }

 protected:
  // Declared first, so it is in place before the engine is built and outlives it.
  engine::LogCapture log_;
  game_state_test::StoreFile file;
  engine::Engine eng;
  engine::RenderModule* render = nullptr;
  engine::RectTransform* canvas = nullptr;
  engine::RectTransform* topBar = nullptr;
  C::VirtualCoinsModule module;
  std::shared_ptr<engine::Sprite> coinSprite;
};

}  // namespace currency_test
