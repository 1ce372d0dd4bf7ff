// Wind meshes: the sway colours of each sway type, the mesh cache and the shared wind material.

#include <gtest/gtest.h>

#include "Assets/Code/Decorations/WindySpriteHelper.hpp"
#include "Assets/Code/Level/Registration/LevelsTypes.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/Texture2D.hpp"

namespace {

using namespace Assets::Code;
using Type = WindySprite::Type;
using C = engine::Color32;

// Checks how sprites become wind meshes whose vertex colours carry the sway data, and how one
// manager feeds wind settings to the material they share. A request made of sprite, type and shift
// goes to WindySpriteHelper, which answers from a cache kept as static state. The default material
// is shared in the same way. That state outlives a single test, so the fixture resets it before
// and after each one.
class WindySpriteTest : public ::testing::Test {
 protected:
  void SetUp() override { WindySpriteHelper::reset(); }
  void TearDown() override { WindySpriteHelper::reset(); }
  // 1 x 2 units, pivot at the bottom centre: vertices (-0.5, 0), (-0.5, 2), (0.5, 2), (0.5, 0).
  std::shared_ptr<engine::Sprite> sprite = engine::Sprite::create(
      std::make_shared<engine::Texture2D>(100, 200), engine::Rect(0, 0, 100, 200), {0.5f, 0.0f}, 100.0f);
};

// For LINEAR, R follows the height and G the x position, each from 0 to 255, and B carries the
// shift. The top left vertex (-0.5, 2) therefore becomes (255, 0, 7). NONE and a value outside the
// enum both give all zeros, with the shift left out too.
TEST_F(WindySpriteTest, ColoursEncodeSwayPerType) {
  struct Case {
    Type type;
    std::uint8_t shift;
    std::vector<C> expected;
  };
  // CIRCULAR: dmax = |(0.5, 2)|; the bottom corners are at 0.5 / (dmax / 255) = 61.8 -> 61, and G is the
  // x part scaled by R / 256 (255 * 255 / 256 = 254.0 -> 254, 255 * 61 / 256 = 60.8 -> 60).
  const Case cases[] = {
      {Type::LINEAR, 7, {C{0, 0, 7, 0}, C{255, 0, 7, 0}, C{255, 255, 7, 0}, C{0, 255, 7, 0}}},
      {Type::CIRCULAR, 9, {C{61, 0, 9, 0}, C{255, 0, 9, 0}, C{255, 254, 9, 0}, C{61, 60, 9, 0}}},
      {Type::NONE, 9, {C{0, 0, 0, 0}, C{0, 0, 0, 0}, C{0, 0, 0, 0}, C{0, 0, 0, 0}}},
      {static_cast<Type>(42), 9, {C{0, 0, 0, 0}, C{0, 0, 0, 0}, C{0, 0, 0, 0}, C{0, 0, 0, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    auto mesh = WindySpriteHelper::getModifiedMesh({sprite, c.type, c.shift}, false);
    ASSERT_EQ(mesh->colors32().size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      const C got = mesh->colors32()[i], want = c.expected[i];
      // Widened to int so that a failure prints the channels as numbers instead of characters.
      EXPECT_EQ((std::vector<int>{got.r, got.g, got.b, got.a}),
                (std::vector<int>{want.r, want.g, want.b, want.a}))
          << "vertex " << i;
    }
    // The sprite's geometry is carried over as it is.
    ASSERT_EQ(mesh->vertexCount(), 4);
    EXPECT_FLOAT_EQ(mesh->vertices()[2].x, 0.5f);
    EXPECT_FLOAT_EQ(mesh->vertices()[2].y, 2.0f);
    // Two triangles split the quad along the edge between vertices 1 and 3.
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 3, 1, 2, 3}));
    EXPECT_EQ(mesh->uv().size(), 4u);
  }
}

TEST_F(WindySpriteTest, NoSpriteGivesAnEmptyMesh) {
  // Callers get a real mesh with no vertices here, not a null pointer.
  EXPECT_EQ(WindySpriteHelper::getModifiedMesh({nullptr, Type::LINEAR, 0}, false)->vertexCount(), 0);
}

TEST_F(WindySpriteTest, MeshesAreSharedPerSpriteTypeAndShift) {
  auto a = WindySpriteHelper::getModifiedMesh({sprite, Type::LINEAR, 1}, false);
  // Comparing shared pointers compares identity, so this asks for the same mesh object and not
  // merely an equal one.
  EXPECT_EQ(a, WindySpriteHelper::getModifiedMesh({sprite, Type::LINEAR, 1}, false));
  EXPECT_NE(a, WindySpriteHelper::getModifiedMesh({sprite, Type::LINEAR, 2}, false));
  EXPECT_NE(a, WindySpriteHelper::getModifiedMesh({sprite, Type::CIRCULAR, 1}, false));
  // Same texture, rect and pivot as the fixture's sprite: the key is the sprite object itself, not
  // its content.
  auto other = engine::Sprite::create(sprite->texture(), sprite->rect(), {0.5f, 0.0f}, 100.0f);
  EXPECT_NE(a, WindySpriteHelper::getModifiedMesh({other, Type::LINEAR, 1}, false));
  // Forcing rebuilds the shared mesh in place.
  a->setColors(std::vector<C>(4, C{1, 1, 1, 1}));
  // The pointer must stay the same, so that whoever already holds the mesh sees the rebuilt
  // colours. Vertex 1 goes from the overwritten 1 back to 255.
  EXPECT_EQ(a, WindySpriteHelper::getModifiedMesh({sprite, Type::LINEAR, 1}, true));
  EXPECT_EQ(a->colors32()[1].r, 255);
  EXPECT_EQ(a->colors32()[1].a, 0);
}

// The cache keeps neither a sprite nor the meshes of a sprite gone, and a sprite made after it is another.
TEST_F(WindySpriteTest, AMeshIsKeptWhileItsSpriteLives) {
  auto gone = engine::Sprite::create(sprite->texture(), sprite->rect(), {0.5f, 0.0f}, 100.0f);
  // Weak pointers let the test watch both lifetimes without prolonging them.
  const std::weak_ptr<engine::Sprite> goneHeld = gone;
  const std::weak_ptr<engine::Mesh> goneMesh =
      WindySpriteHelper::getModifiedMesh({gone, Type::LINEAR, 3}, false);
  gone.reset();
  EXPECT_TRUE(goneHeld.expired()) << "the cache holds the sprite";
  // A lookup for another sprite runs before the mesh is checked: the cache may keep the dead
  // sprite's mesh until its next use, but not beyond it.
  WindySpriteHelper::getModifiedMesh({sprite, Type::LINEAR, 3}, false);
  EXPECT_TRUE(goneMesh.expired()) << "the mesh of a sprite gone is still kept";
}

TEST_F(WindySpriteTest, ManagerWritesWindIntoTheSharedMaterial) {
  registerLevelsTypes();
  auto mat = WindySpriteHelper::getDefaultMaterial();
  EXPECT_EQ(mat, WindySpriteHelper::getDefaultMaterial());
  EXPECT_EQ(mat->shader()->kind(), engine::ShaderKind::Windy);

  engine::Engine eng;
  auto& mgr = eng.createObject("Wind").addComponent<WindySpriteManager>();
  EXPECT_EQ(WindySpriteManager::instance, &mgr);
  mgr.speed = 2;
  mgr.constantStrength = 0.5f;
  mgr.amplitude = 4;
  mgr.windDirection = {-1, 0.25f, 3};
  // One tick is enough to copy the manager's fields into the material fetched earlier.
  eng.tick(0.1f);
  EXPECT_FLOAT_EQ(mat->getFloat("_speed"), 2);
  EXPECT_FLOAT_EQ(mat->getFloat("_constantStrength"), 0.5f);
  // The test sets no side wave, so this is the manager's default.
  EXPECT_FLOAT_EQ(mat->getFloat("_sideWave"), 1);
  EXPECT_FLOAT_EQ(mat->getFloat("_amplitude"), 4);
  // The three-part direction is stored as a four-part vector with w at 0.
  const engine::Vector4 dir = mat->getVector("_windDirection");
  EXPECT_FLOAT_EQ(dir.x, -1);
  EXPECT_FLOAT_EQ(dir.y, 0.25f);
  EXPECT_FLOAT_EQ(dir.z, 3);
  EXPECT_FLOAT_EQ(dir.w, 0);
}

}  // namespace
