// Skeletons that animate only while drawn, and atlas regions drawn as meshes with the two-colour tint:
// the region's quad and page material, the colours on every vertex, and one material copy per
// (prototype, atlas page). Saves a picture of the face atlas's regions drawn as meshes.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <utility>

#include "Assets/Code/Rig/RigAnimateOnlyVisible.hpp"
#include "Assets/Code/Rig/RigAtlasRenderer.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/data/Resources.hpp"
#include "engine/render/AssetField.hpp"
#include "engine/render/Camera.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "tests/engine/render/RenderFixture.hpp"

namespace rig_atlas_test {
namespace {

namespace R = Assets::Code::Rig;
using engine::testing::RenderFixture;

class RigAtlasTest : public RenderFixture {
 protected:
  RigAtlasTest() : RenderFixture(320, 160) {
    engine::Resources::instance().setDataRoot(wren::sourcePath("Assets"));
    R::RigAttachmentMaterial::resetForTests();
    atlas =
        engine::sharedFrom(engine::Resources::instance().load<engine::SpriteSheet>("Cars/Rigs/FaceSheet"));
  }
  ~RigAtlasTest() override { R::RigAttachmentMaterial::resetForTests(); }

  R::RigAtlasRenderer& region(const std::string& name, const std::string& region, engine::Vector3 at,
                              std::shared_ptr<engine::Material> prototype = nullptr) {
    auto& o = engine.createObject(name);
    o.setActive(false);
    o.transform().setPosition(at);
    o.transform().setLocalScale({3, 3, 1});
    auto& r = o.addComponent<R::RigAtlasRenderer>();
    r.atlasAsset = atlas;
    r.atlasRegion = region;
    r.materialPrototype = std::move(prototype);
    o.setActive(true);
    return r;
  }

  std::shared_ptr<engine::SpriteSheet> atlas;
};

TEST_F(RigAtlasTest, ASkeletonAnimatesOnlyInFramesInWhichItWasDrawn) {
  auto& camera = addCamera();
  auto& seen = addSquare("Seen", {0, 0, 0}, engine::Color::white());
  auto& seenAnim = seen.sceneObject().addComponent<engine::SkeletonAnimation>();
  seen.sceneObject().addComponent<R::RigAnimateOnlyVisible>();
  // Starts on a layer the camera leaves out.
  auto& hidden = addSquare("Hidden", {2, 0, 0}, engine::Color::white());
  hidden.sceneObject().setLayer(7);
  camera.cullingMask &= ~(1u << 7);
  auto& hiddenAnim = hidden.sceneObject().addComponent<engine::SkeletonAnimation>();
  hidden.sceneObject().addComponent<R::RigAnimateOnlyVisible>();

  frame();
  EXPECT_TRUE(hiddenAnim.enabled()) << "the flag starts set";
  frame();
  EXPECT_FALSE(hiddenAnim.enabled()) << "stopped in its second late frame";
  EXPECT_TRUE(seenAnim.enabled());

  camera.cullingMask |= 1u << 7;  // back in view: on again in the frame it is drawn
  frame();
  EXPECT_TRUE(hiddenAnim.enabled());
  seen.sceneObject().setLayer(7);
  camera.cullingMask &= ~(1u << 7);
  frame();  // drawn last frame: still on
  EXPECT_TRUE(seenAnim.enabled());
  frame();
  EXPECT_FALSE(seenAnim.enabled());
}

TEST_F(RigAtlasTest, ARegionIsAQuadWithBothColoursOnEveryVertex) {
  addCamera(1.6f, engine::Color{0.9f, 0.95f, 1, 1});
  ASSERT_NE(atlas, nullptr);
  auto& smile = region("Smile", "smile", {0.5f, 0, 0});
  smile.set2Colors({1, 0.5f, 0, 1}, {0.2f, 0.4f, 0.6f, 1});
  auto& eye = region("Eye", "eye", {-1.2f, 0, 0});
  frame();
  render->readScreen().savePng(engine::testing::testOut() + "/rig-atlas-regions.png");

  const auto& mesh = *smile.mf->sharedMesh();
  ASSERT_EQ(mesh.vertexCount(), 4);
  // 64 x 32 pixels at 0.01 units a pixel, about the middle.
  EXPECT_FLOAT_EQ(mesh.bounds().size().x, 0.64f);
  EXPECT_FLOAT_EQ(mesh.bounds().size().y, 0.32f);
  for (const auto& n : mesh.normals()) EXPECT_EQ(n, (engine::Vector3{0.2f, 0.4f, 0.6f}));
  for (const auto& c : mesh.colors32()) EXPECT_EQ(c, (engine::Color{1, 0.5f, 0, 1}).toColor32());
  // Without a prototype the region's page material is drawn; both regions share the page.
  ASSERT_NE(smile.mr->sharedMaterial(), nullptr);
  EXPECT_EQ(smile.mr->sharedMaterial(), eye.mr->sharedMaterial());
  EXPECT_EQ(smile.mr->sharedMaterial()->mainTexture(), atlas->texture());

  smile.setAtlasRegion("missing");
  EXPECT_EQ(smile.mf->sharedMesh(), nullptr) << "a region the atlas lacks draws nothing";
}

TEST_F(RigAtlasTest, OneMaterialCopyPerPrototypeAndAtlasPage) {
  auto tinted = std::make_shared<engine::Material>();
  auto other = std::make_shared<engine::Material>();
  auto& a = region("A", "eye", {}, tinted);
  auto& b = region("B", "smile", {}, tinted);
  auto& c = region("C", "blink", {}, other);
  ASSERT_NE(a.mr->sharedMaterial(), nullptr);
  EXPECT_EQ(a.mr->sharedMaterial(), b.mr->sharedMaterial());
  EXPECT_NE(a.mr->sharedMaterial(), c.mr->sharedMaterial());
  EXPECT_NE(a.mr->sharedMaterial(), tinted) << "a copy, not the prototype";
  EXPECT_EQ(a.mr->sharedMaterial()->mainTexture(), atlas->texture());
  EXPECT_EQ(tinted->mainTexture(), nullptr) << "the prototype is left as it was";
}

// Room for one object at a time: destroying one and making the next in its place is what unloading data
// and loading more may do. Objects made by `make` are owned by their shared pointers.
template <class T>
struct SameAddress {
  alignas(T) std::byte bytes[sizeof(T)];
  template <class... Args>
  std::shared_ptr<T> make(Args&&... args) {
    return std::shared_ptr<T>(new (bytes) T(std::forward<Args>(args)...), [](T* t) { t->~T(); });
  }
  const void* at() const { return bytes; }
};

TEST_F(RigAtlasTest, APageOrPrototypeMadeWhereAnUnloadedOneWasIsANewOne) {
  {
    SameAddress<engine::Texture2D> place;
    // The first page has no owner here (the resource store's way), and is unloaded.
    auto* first = new (place.bytes) engine::Texture2D(4, 4);
    const auto firstMaterial =
        R::RigHelpers::pageMaterial(std::shared_ptr<engine::Texture2D>(std::shared_ptr<void>(), first));
    first->~Texture2D();
    // The next is owned by its users: the material drawing it must keep it alive.
    auto second = place.make(8, 8);
    const std::weak_ptr<engine::Texture2D> secondHeld = second;
    const auto secondMaterial = R::RigHelpers::pageMaterial(second);
    second.reset();
    EXPECT_NE(secondMaterial, firstMaterial);
    EXPECT_FALSE(secondHeld.expired()) << "the page's material does not hold it";
    EXPECT_EQ(secondMaterial->mainTexture().get(), place.at());
    R::RigAttachmentMaterial::resetForTests();  // lets the page go while its room is there
  }
  {
    ASSERT_NE(atlas, nullptr);
    const auto page = R::RigHelpers::pageMaterial(atlas->texture());
    SameAddress<engine::Material> place;
    auto red = place.make();
    red->setColor(engine::Color{1, 0, 0, 1});
    std::weak_ptr<engine::Material> redCopy = R::RigAttachmentMaterial::convertMaterial(*page, red);
    EXPECT_EQ(redCopy.lock()->color(), (engine::Color{1, 0, 0, 1}));
    red.reset();
    auto blue = place.make();
    blue->setColor(engine::Color{0, 0, 1, 1});
    const auto blueCopy = R::RigAttachmentMaterial::convertMaterial(*page, blue);
    EXPECT_EQ(blueCopy->color(), (engine::Color{0, 0, 1, 1})) << "the freed prototype's copy was served";
    EXPECT_EQ(blueCopy->mainTexture(), atlas->texture());
    EXPECT_TRUE(redCopy.expired()) << "the copy of a prototype gone is still kept";
    blue.reset();
  }
}

}  // namespace
}  // namespace rig_atlas_test
