// The veil behind the menus: shown exactly on screens that use the background while the selected world has
// colours, tinted with that world's colours, and following both as they change.
#include <gtest/gtest.h>

#include <memory>

#include "Assets/Code/Screens/ScreenElements/MenuBackground.hpp"
#include "Assets/Code/Worlds/WorldBinding.hpp"
#include "engine/ui/Image.hpp"
#include "tests/Assets/Code/Init/ScreensPartFixture.hpp"

namespace screens_part_test {
namespace {

class NoBackgroundScreen final : public Fake<> {
 public:
  NoBackgroundScreen() : Fake<>(ScreensEnum::CarSelect, "NoBackground") {}
  bool useBackground() const override { return false; }
};

using MenuBackground = ScreensPartTest;

TEST_F(MenuBackground, ShownOnBackgroundScreensOfWorldsWithColours) {
  auto& blackObject = h.eng().scenes().survivorsScene().createObject("Black Background");
  auto& black = blackObject.addComponent<engine::Image>();
  auto& white = blackObject.createChild("White Background").addComponent<engine::Image>();
  const engine::Color unset{0.5f, 0.5f, 0.5f, 0.5f};
  black.setColor(unset);
  white.setColor(unset);

  const engine::Color veil{1, 0.9f, 0.8f, 0.25f}, tint{0.7f, 0.8f, 1, 0.1f};
  // Only world A has colours.
  const auto tinted = worldA;
  const auto plain = worldB;
  Init::MenuBackgroundColorsOf colorsOf = [&](const SP::WorldPtr& w) {
    return w == worldA ? F::Option<Assets::Code::WorldBinding::BackgroundColors>(
                             Assets::Code::WorldBinding::BackgroundColors{veil, tint})
                       : F::Option<Assets::Code::WorldBinding::BackgroundColors>();
  };
  const SP::Screen withBackground = std::make_shared<Fake<>>(ScreensEnum::Start, "WithBackground");
  const SP::Screen without = std::make_shared<NoBackgroundScreen>();

  auto active = R::RxRef<SP::Screen>::a(without);
  auto world = R::RxRef<SP::WorldPtr>::a(plain);
  Init::bindMenuBackground(active, world, &black, &white, colorsOf);
  EXPECT_FALSE(blackObject.activeSelf());
  EXPECT_EQ(black.color(), unset) << "a world without colours leaves the images as they are";

  struct Case {
    bool useBackground;
    bool worldHasColors;
    bool shown;
  };
  for (const Case c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false},
                       Case{false, false, false}, Case{true, true, true}}) {
    SCOPED_TRACE(testing::Message() << "useBackground " << c.useBackground << ", colours "
                                    << c.worldHasColors);
    world->setValue(c.worldHasColors ? tinted : plain);
    active->setValue(c.useBackground ? withBackground : without);
    EXPECT_EQ(blackObject.activeSelf(), c.shown);
    // Once a world with colours was chosen its colours stay on the images.
    EXPECT_EQ(black.color(), veil);
    EXPECT_EQ(white.color(), tint);
  }

  // The wiring ends with the background's object.
  blackObject.destroyImmediate();
  active->setValue(without);
  world->setValue(plain);
}

}  // namespace
}  // namespace screens_part_test
