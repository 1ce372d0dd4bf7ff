/*
 * Sets up what a dialog needs to run, and gives tests helpers to drive it. The constructor clears
 * state left over from earlier tests, adds the engine modules, builds the canvas and the dialog
 * template, and then puts the factory and a screen controller on top. The controller is given the
 * dialogs' back handler, so a back press is offered to an open dialog before the menu screen. Time
 * moves only when a helper ticks the engine, so a test decides exactly how far a slide has come
 * when it checks something. Teardown releases the controller and the dialogs while the engine is
 * still alive.
 */
#pragma once
// A headless engine drawing an overlay canvas (800 x 480 unless a size is given) (a bright menu behind), a
// dialog template built like the edition's (a rounded white panel, a body text, a close button, a text input,
// a darkening overlay, and green and orange button templates), and the factory over it. Clicks go through the
// simulated mouse; frames are 1/60 s.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Screens/Core/DefaultScreen.hpp"
#include "Assets/Code/Screens/Core/GameUsableScreen.hpp"
#include "Assets/Code/Screens/Dialog/DialogBinding.hpp"
#include "Assets/Code/Screens/Dialog/ModalDialog.hpp"
#include "Assets/Code/Screens/Events/ScreenEvent.hpp"
#include "Assets/Code/Screens/Factories/DialogFactory.hpp"
#include "Assets/Plugins/modules/screen-controller/ScreenController.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Concurrent/ASync.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "Assets/Vendor/WrenLib/Tween/fun_tween/TweenManagerRunner.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/InputModule.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/GraphicRaycaster.hpp"
#include "engine/ui/HorizontalLayoutGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/LayoutRebuilder.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIModule.hpp"
#include "tests/support/TestOut.hpp"

namespace dialog_test {

namespace W = com::quillbeam::WrenLib;
namespace D = Assets::Code::Screens::Dialog;
using Assets::Code::Screens::DialogBinding;
using Assets::Code::Screens::DialogButton;
using Assets::Code::Screens::Factories::DialogFactory;

// A white rounded rectangle, nine-sliced so corners keep their radius at any size.
inline std::shared_ptr<engine::Sprite> roundedSprite() {
  // Built on first use and then shared by the images of all later tests in the process.
  static std::shared_ptr<engine::Sprite> s = [] {
    const int n = 96;
    const float r = 40;
    auto tex = std::make_shared<engine::Texture2D>(n, n);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        // The nearest point of the inner square from 40 to 56. Pixels beside a straight edge clamp
        // on one axis only, so their distance is measured straight to that edge; corner pixels
        // clamp on both and get a round outline.
        const float cx = std::clamp(x + 0.5f, r, n - r), cy = std::clamp(y + 0.5f, r, n - r);
        const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
        // Alpha falls from 1 to 0 over one pixel at the outline, which smooths it. Pixel (0, 48)
        // has d = 39.5, so 40 - 39.5 + 0.5 = 1 and it is opaque; pixel (0, 0) has d of about 55.9,
        // which clamps to 0.
        tex->setPixel(x, y, engine::Color{1, 1, 1, std::clamp(r - d + 0.5f, 0.0f, 1.0f)});
      }
    tex->apply();
    // The borders of 44 are wider than the radius of 40, so the curve lies wholly in the corner
    // slices and is not stretched. An 8 pixel strip is left in the middle (96 - 2 * 44) to
    // stretch.
    return engine::Sprite::create(tex, engine::Rect(0, 0, n, n), {0.5f, 0.5f}, 100, {44, 44, 44, 44});
  }();
  return s;
}

// The screen under the dialogs; it counts the back presses that reach it.
class MenuScreen final : public Assets::Code::Screens::DefaultScreen,
                         public Assets::Code::Screens::GameUsableScreen {
 public:
  explicit MenuScreen(engine::SceneObject& o)
      : DefaultScreen(Assets::Code::Screens::ScreensEnum::Start, ""), object_(&o) {}
  engine::Handle<engine::SceneObject> sceneObject() const override { return object_; }
  // Returning true reports the press as handled. The count lets a test tell a press that a dialog
  // took from one that came through to the screen.
  bool handleBack() override {
    ++backPresses;
    return true;
  }
  W::Functional::Option<Assets::Code::Screens::IScreenWithCoinsView*> asScreenWithCoinsView() override {
    return {};
  }
  void Dispose() override {}
  int backPresses = 0;

 private:
  engine::Handle<engine::SceneObject> object_;
};

// Members are destroyed in reverse order of declaration, so what is declared after the engine goes
// before it. Keep new members that refer to scene objects below eng.
class DialogFixture : public ::testing::Test {
 protected:
  explicit DialogFixture(int width = 800, int height = 480) {
    // These hold state outside the fixture, so a test that failed halfway could leave tweens,
    // tasks or open dialogs behind. They are cleared before the engine and the template are set
    // up.
    W::Logger::Log::resetForTests();
    W::Concurrent::ASync::resetForTests();
    W::Tween::fun_tween::TweenManagerRunner::resetForTests();
    D::ModalDialog::resetForTests();
    engine::LayoutRebuilder::reset();
    input = &eng.addModule<engine::InputModule>(engine::InputModule::Source::Simulated);
    // The same size goes to the input and to the renderer below, so that a simulated mouse
    // position and the drawn canvas agree.
    input->input().setScreenSize(width, height);
    engine::DeviceOptions o;
    o.headless = true;
    o.width = width;
    o.height = height;
    render = &eng.addModule<engine::RenderModule>(o);
    eng.addModule<engine::UIModule>();
    // The scene has to exist before buildCanvas() and buildTemplate() create objects.
    eng.scenes().createScene("Test");
    buildCanvas(width, height);
    prefab = &buildTemplate();
    // The factory takes handles to the canvas and the template, so both are built before it.
    factory = std::make_unique<DialogFactory>(engine::Handle<engine::RectTransform>(*canvasRect),
                                              engine::Handle<DialogBinding>(*prefab));
    menu = std::make_shared<MenuScreen>(canvasRect->sceneObject());
    // The menu is the first screen. The last argument lets dialogs take a back press first; the
    // menu gets it once no dialog is open.
    screens = Controller::create({}, menu, W::Data::scenes::SceneName("Empty"),
                                 W::Reactive::Subject<Assets::Code::Screens::Events::ScreenEventPtr>::a(),
                                 &D::ModalDialog::handleBack);
  }
  ~DialogFixture() override {
    // The controller goes first, then the open dialogs, then the factory with the pool that their
    // bindings come from. Tweens and tasks are cleared last, and the engine, being a member,
    // outlives this whole body.
    screens.reset();
    D::ModalDialog::resetForTests();
    factory.reset();
    W::Tween::fun_tween::TweenManagerRunner::resetForTests();
    W::Concurrent::ASync::resetForTests();
  }

  void frame() { eng.tick(1.0f / 60.0f); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  // Long enough for a slide of 0.4 s.
  void settle() {
    // Ten ticks of 0.05 s make 0.5 s, which leaves 0.1 s to spare after such a slide.
    for (int i = 0; i < 10; ++i) eng.tick(0.05f);
  }

  // Corners 0 and 2 lie diagonally opposite, so their mean is the centre. The click goes through
  // the real hit test, so whatever is drawn on top at that point gets it, even if it isn't this
  // object. Move, press and release each get a frame of their own, so one click advances time by
  // 3/60 = 0.05 s. An object without a RectTransform throws std::bad_cast.
  void clickAt(engine::SceneObject& o) {
    auto corners = dynamic_cast<engine::RectTransform&>(o.transform()).worldCorners();
    const engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    input->simulated().moveMouse(centre);
    frame();
    input->simulated().mouseButtonDown(0);
    frame();
    input->simulated().mouseButtonUp(0);
    frame();
  }
  // Press and release take a frame each, so the key is up again before a second call and counts as
  // a new press.
  void pressBack() {
    input->simulated().keyDown(engine::KeyCode::Escape);
    frame();
    input->simulated().keyUp(engine::KeyCode::Escape);
    frame();
  }

  // The active buttons of a dialog, in container order: their captions and kinds.
  static std::vector<std::string> captions(const D::ModalDialog& d) {
    // Inactive children and children without a DialogButton are passed over, so the result is what
    // a player could read from left to right.
    std::vector<std::string> out;
    auto& container = *d.binding->_buttonsContainer;
    for (std::size_t i = 0; i < container.childCount(); ++i) {
      auto& child = container.child(i).sceneObject();
      if (!child.activeSelf()) continue;
      if (auto* b = child.getComponent<DialogButton>()) out.push_back(b->text->text());
    }
    return out;
  }
  // Returns the first active button with exactly this caption. A missing one throws, so the test
  // fails here with the caption in the message instead of clicking on nothing.
  static engine::SceneObject& buttonNamed(const D::ModalDialog& d, const std::string& caption) {
    auto& container = *d.binding->_buttonsContainer;
    for (std::size_t i = 0; i < container.childCount(); ++i) {
      auto& child = container.child(i).sceneObject();
      if (auto* b = child.getComponent<DialogButton>(); b && child.activeSelf() && b->text->text() == caption)
        return child;
    }
    throw std::runtime_error("no button " + caption);
  }

  static std::string testOut() { return test_support::testOut(); }

  // Declared before the engine, so it is there before the engine starts and until after it is
  // gone.
  engine::LogCapture log_;
  engine::Engine eng;
  engine::InputModule* input = nullptr;
  engine::RenderModule* render = nullptr;
  engine::RectTransform* canvasRect = nullptr;
  DialogBinding* prefab = nullptr;
  std::unique_ptr<DialogFactory> factory;
  using Controller =
      Assets::modules::screen_controller::ScreenController<Assets::Code::Screens::GameUsableScreen,
                                                           Assets::Code::Screens::Events::ScreenEventPtr,
                                                           Assets::Code::Screens::ScreensEnum>;
  std::shared_ptr<MenuScreen> menu;
  std::shared_ptr<Controller> screens;

 private:
  // The RectTransform takes the place of the object's transform, which is why clickAt() can cast
  // transform() to it.
  engine::RectTransform& rect(engine::SceneObject& parent, const std::string& name, engine::Vector2 pos,
                              engine::Vector2 size) {
    engine::SceneObject& o = parent.createChild(name);
    auto& rt = o.addComponent<engine::RectTransform>();
    rt.setSizeDelta(size);
    rt.setAnchoredPosition(pos);
    return rt;
  }
  engine::Image& image(engine::SceneObject& parent, const std::string& name, engine::Vector2 pos,
                       engine::Vector2 size, engine::Color color, bool rounded = true) {
    auto& img = rect(parent, name, pos, size).sceneObject().addComponent<engine::Image>();
    if (rounded) {
      // Sliced drawing is needed along with the sprite: stretched plainly, a 520 x 64 box would
      // get flattened corners.
      img.setSprite(roundedSprite());
      img.setType(engine::Image::Type::Sliced);
    }
    img.setColor(color);
    return img;
  }
  engine::Text& text(engine::SceneObject& parent, const std::string& name, engine::Vector2 pos,
                     engine::Vector2 size, const std::string& s, int fontSize, engine::Color color) {
    auto& t = rect(parent, name, pos, size).sceneObject().addComponent<engine::Text>();
    t.setText(s);
    t.setFontSize(fontSize);
    t.setAlignment(engine::TextAnchor::MiddleCenter);
    t.setColor(color);
    // Labels stay out of the hit test, so a click on a caption lands on the button picture beneath
    // it.
    t.raycastTarget = false;
    return t;
  }

  void buildCanvas(int width, int height) {
    engine::SceneObject& c = eng.createObject("Canvas");
    canvasRect = &c.addComponent<engine::RectTransform>();
    c.addComponent<engine::Canvas>();
    c.addComponent<engine::GraphicRaycaster>();
    // A bright menu behind the dialogs, so that the overlay's darkening shows.
    auto& bg = image(c, "Menu", {0, 0}, {static_cast<float>(width), static_cast<float>(height)},
                     engine::Color{0.45f, 0.8f, 1.0f, 1}, false);
    // The backdrop is scenery and takes no clicks; the same goes for the hill and the sun.
    bg.raycastTarget = false;
    image(c, "Hill", {-220, -190}, {520, 200}, engine::Color{0.45f, 0.85f, 0.35f, 1}).raycastTarget = false;
    image(c, "Sun", {300, 160}, {110, 110}, engine::Color{1.0f, 0.85f, 0.2f, 1}).raycastTarget = false;
    text(c, "Title", {0, 180}, {500, 60}, "Menu", 40, engine::Color{1, 1, 1, 1});
  }

  DialogButton& buttonTemplate(engine::SceneObject& parent, const std::string& name, engine::Color color) {
    auto& img = image(parent, name, {0, 0}, {220, 96}, color);
    auto& o = img.sceneObject();
    auto& b = o.addComponent<DialogButton>();
    // Sits on the same object as the picture, so a click that hits the picture reaches the
    // forwarder directly.
    b.clickForwarder = &o.addComponent<W::Components::ui::UIClickForwarder>();
    b.text = &text(o, "Text", {0, 0}, {200, 80}, "Button", 34, engine::Color{1, 1, 1, 1});
    // The template itself stays hidden. It hangs beside the buttons container, not in it, so
    // captions() and buttonNamed() don't meet it.
    o.setActive(false);
    return b;
  }

  DialogBinding& buildTemplate() {
    engine::SceneObject& holder = eng.createObject("Templates");
    // Under an inactive parent the template is neither drawn nor clickable, while its own active
    // flag stays on.
    holder.setActive(false);
    // 600 x 350 is also the size a dialog gets when it is created with a size of {0, 0}.
    engine::SceneObject& root = rect(holder, "Dialog", {0, 0}, {600, 350}).sceneObject();
    auto& binding = root.addComponent<DialogBinding>();
    // The overlay first, so that the panel draws over it; it takes the clicks meant for what is behind.
    auto& overlay =
        image(root, "Overlay", {0, 0}, {4000, 4000}, engine::Color{0.05f, 0.05f, 0.2f, 0.55f}, false);
    // As a child of the root the overlay moves with the dialog. Its half height of 2000 is more
    // than the 1000 a dialog starts above its place, so it covers the canvas from the first frame
    // of the slide.
    binding._overlay = &overlay.sceneObject();
    auto& panel = image(root, "Panel", {0, 0}, {0, 0}, engine::Color{1, 1, 1, 1});
    auto& panelRect = dynamic_cast<engine::RectTransform&>(panel.sceneObject().transform());
    // Anchored to all four corners with a size delta of zero, the panel follows the root, so a
    // dialog of another size needs no change here.
    panelRect.setAnchorMin({0, 0});
    panelRect.setAnchorMax({1, 1});
    binding._text = &text(root, "Text", {0, 55}, {540, 170}, "", 34, engine::Color{0.2f, 0.2f, 0.35f, 1});
    auto& close = image(root, "Close", {270, 145}, {84, 84}, engine::Color{1.0f, 0.35f, 0.4f, 1});
    text(close.sceneObject(), "X", {0, 0}, {84, 84}, "X", 40, engine::Color{1, 1, 1, 1});
    binding._closeButton = &close.sceneObject();
    auto& inputBg = image(root, "Input", {0, -10}, {520, 64}, engine::Color{0.93f, 0.95f, 1.0f, 1});
    auto& field = inputBg.sceneObject().addComponent<engine::InputField>();
    // The typed text and the placeholder are separate Text objects in the same spot; the field
    // needs both to be set.
    field.textComponent =
        &text(inputBg.sceneObject(), "Typed", {0, 0}, {490, 60}, "", 26, engine::Color{0.2f, 0.2f, 0.35f, 1});
    field.placeholder = &text(inputBg.sceneObject(), "Placeholder", {0, 0}, {490, 60}, "", 26,
                              engine::Color{0.55f, 0.55f, 0.65f, 1});
    binding._input = &field;
    auto& container = rect(root, "Buttons", {0, -110}, {500, 96});
    auto& row = container.sceneObject().addComponent<engine::HorizontalLayoutGroup>();
    // Two buttons of 220 and a gap of 40 take 480, which fits the container's 500.
    row.spacing = 40;
    row.childAlignment = engine::TextAnchor::MiddleCenter;
    // The row only places the buttons. With control or expansion on, it would resize them or
    // spread them apart instead of keeping 220 x 96 in the middle.
    row.childControlWidth = row.childControlHeight = false;
    row.childForceExpandWidth = row.childForceExpandHeight = false;
    binding._buttonsContainer = &container;
    binding._positiveButton = &buttonTemplate(root, "Positive", engine::Color{0.3f, 0.8f, 0.35f, 1});
    binding._negativeButton = &buttonTemplate(root, "Negative", engine::Color{1.0f, 0.6f, 0.15f, 1});
    return binding;
  }
};

}  // namespace dialog_test
