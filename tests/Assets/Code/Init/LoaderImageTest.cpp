// The loader shows the loading picture in its slot from its first frame on.

#include <gtest/gtest.h>

#include <memory>

#include "Assets/Code/Init/Loader.hpp"
#include "Assets/Code/UI/LoadingImage.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Texture2D.hpp"
#include "engine/ui/RawImage.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace loader_image_test {
namespace {

class LoaderImage : public wren_test::HeadlessEngineTest {};

TEST_F(LoaderImage, TheLoadingPictureIsInTheSlotWhenTheLoaderWakes) {
  auto tex = std::make_shared<engine::Texture2D>(16, 9);
  Assets::Code::LoadingImage image;
  image.loadingImage = tex;
  auto& slot = eng().createObject("Loading Image").addComponent<engine::RawImage>();
  // Set up as the scene data does: the fields are in place before the loader wakes.
  auto& object = eng().createObject("Loader");
  object.setActive(false);
  auto& loader = object.addComponent<Assets::Code::Init::Loader>();
  loader.loadingImage = engine::Handle<Assets::Code::LoadingImage>(&image);
  loader.loadingImageSlot = engine::Handle<engine::RawImage>(&slot);
  EXPECT_EQ(slot.texture(), nullptr);
  object.setActive(true);
  EXPECT_EQ(slot.texture(), tex);
  // Its start-up routine is not this test's business.
  object.destroyImmediate();
}

}  // namespace
}  // namespace loader_image_test
