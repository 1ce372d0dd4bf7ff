// The run's hit sounds: which sound a bump of the car makes, by what it hit. A sound set on the body that
// was hit wins; else the sprite the hit collider is drawn with (its renderer, its sprite reference, or the
// renderer its renderer reference names), else the body's; unknown or no sprite is silent. Unset theme
// entries are logged and left out, and a later entry for the same sprite wins.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Assets/Code/Level/WorldBindingLevelPart.hpp"
#include "Assets/Code/LevelScripts/SoundReferences.hpp"
#include "Assets/Code/Screens/PlayScreen/RunSounds.hpp"
#include "Assets/Plugins/modules/module-sounds/SoundInfo.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Texture2D.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

namespace S = Assets::Code::Screens;
namespace LS = Assets::Code::LevelScripts;
using Assets::modules::module_sounds::SoundInfo;

class RunSoundsTest : public wren_test::HeadlessEngineTest {
 protected:
  static std::shared_ptr<engine::Sprite> sprite() {
    return std::make_shared<engine::Sprite>(engine::Texture2D::whiteTexture(), engine::Rect{0, 0, 1, 1});
  }
  engine::Handle<SoundInfo> sound(const std::string& name) {
    sounds.push_back(std::make_unique<SoundInfo>());
    sounds.back()->setName(name);
    return engine::Handle<SoundInfo>(sounds.back().get());
  }
  // A hit on a collider of `o`.
  static Assets::Code::Cars::CarCollision hitOn(engine::SceneObject& o) {
    Assets::Code::Cars::CarCollision c;
    c.collider = engine::Handle<engine::Collider2D>(o.getComponentInChildren<engine::Collider2D>());
    return c;
  }
  std::string heard(const S::RunSounds& r, engine::SceneObject& o) {
    auto s = r.hitSoundFor(hitOn(o));
    return s ? s->name() : "silence";
  }
  std::vector<std::unique_ptr<SoundInfo>> sounds;
};

TEST_F(RunSoundsTest, TheSoundOfAHitComesFromWhatWasHit) {
  auto crate = sprite(), rock = sprite(), leaf = sprite(), stranger = sprite();
  Assets::Code::WorldBindingLevelPart theme;
  theme.setName("Meadow Theme");
  theme.hitSoundData = {{crate, sound("first crate")},
                        {rock, sound("rock")},
                        {nullptr, sound("no sprite")},
                        {leaf, {}},
                        {crate, sound("crate")}};
  engine::LogCapture log;
  const S::RunSounds sounds(theme);
  EXPECT_EQ(log.count(engine::LogKind::Error), 2u);
  EXPECT_TRUE(log.contains(engine::LogKind::Error, "Hit Sound Data element is not set in [Meadow Theme]"));

  auto drawn = [&](const char* name, const std::shared_ptr<engine::Sprite>& s) -> engine::SceneObject& {
    auto& o = eng().createObject(name);
    o.addComponent<engine::BoxCollider2D>();
    if (s) o.addComponent<engine::SpriteRenderer>().setSprite(s);
    return o;
  };
  EXPECT_EQ(heard(sounds, drawn("Crate", crate)), "crate");
  EXPECT_EQ(heard(sounds, drawn("Rock", rock)), "rock");
  EXPECT_EQ(heard(sounds, drawn("Leaf", leaf)), "silence");
  EXPECT_EQ(heard(sounds, drawn("Stranger", stranger)), "silence");
  EXPECT_EQ(heard(sounds, drawn("Bare", nullptr)), "silence");

  // A sprite reference stands for a renderer.
  auto& referenced = drawn("Referenced", nullptr);
  referenced.addComponent<LS::SpriteSoundReference>().sprite = rock;
  EXPECT_EQ(heard(sounds, referenced), "rock");
  auto& byRenderer = drawn("By Renderer", nullptr);
  auto& look = byRenderer.createChild("Look");
  auto& lookRenderer = look.addComponent<engine::SpriteRenderer>();
  lookRenderer.setSprite(crate);
  byRenderer.addComponent<LS::SpriteRendererSoundReference>().spriteRenderer =
      engine::Handle<engine::SpriteRenderer>(lookRenderer);
  EXPECT_EQ(heard(sounds, byRenderer), "crate");

  // The body's object: its own sound wins over the collider's sprite; its sprite serves a bare collider.
  auto& cart = eng().createObject("Cart");
  cart.addComponent<engine::Rigidbody2D>();
  cart.addComponent<engine::SpriteRenderer>().setSprite(rock);
  auto& wheel = cart.createChild("Wheel");
  wheel.addComponent<engine::BoxCollider2D>();
  frame();
  EXPECT_EQ(heard(sounds, wheel), "rock");
  wheel.addComponent<engine::SpriteRenderer>().setSprite(crate);
  EXPECT_EQ(heard(sounds, wheel), "crate");
  cart.addComponent<LS::SoundOnCarCollision>().sound = sound("cart");
  EXPECT_EQ(heard(sounds, wheel), "cart");
}

}  // namespace
