// Which car animations a part drives in the menus: the ones its template lists, or, when it lists none,
// every car animation under the part.

#include <gtest/gtest.h>

#include "Assets/Code/Cars/CarAnimationBase.hpp"
#include "Assets/Code/Cars/CarPartSprites.hpp"
#include "CarWorld.hpp"

using namespace cars_test;

namespace {

class CountingAnimation final : public C::CarAnimationBase {
 public:
  using C::CarAnimationBase::update;
  int menuUpdates = 0;
  void inMenuUpdate() override { ++menuUpdates; }
  void update(C::BaseCar&, C::ICarAudioPlayer*, C::BaseCar::DriveMode, int) override {}
};

TEST(PartAnimations, TheListedOnesOrElseEveryOneUnderThePart) {
  CarWorld w;
  auto& part = w.scene->createObject("Part");
  auto& sprites = part.addComponent<C::CarPartSprites>();
  auto& face = part.createChild("Face").addComponent<CountingAnimation>();
  auto& wheels = part.createChild("Wheels").addComponent<CountingAnimation>();

  sprites.inMenuUpdate();
  EXPECT_EQ(face.menuUpdates, 1);
  EXPECT_EQ(wheels.menuUpdates, 1);

  sprites.carAnimations = {engine::Handle<C::CarAnimationBase>(face)};
  sprites.inMenuUpdate();
  EXPECT_EQ(face.menuUpdates, 2);
  EXPECT_EQ(wheels.menuUpdates, 1) << "not listed";

  // A listed animation that is gone is skipped.
  face.sceneObject().destroyImmediate();
  EXPECT_TRUE(sprites.animations().empty());
}

}  // namespace
