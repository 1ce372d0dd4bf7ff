// The theme's swapped trigger sound, the world's menu background (a sprite or a background object) and the
// loading picture.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Level/Level.hpp"
#include "Assets/Code/Level/Registration/LevelsTypes.hpp"
#include "Assets/Code/UI/LoadingImage.hpp"
#include "Assets/Code/Worlds/SoundOnTriggerSwapped.hpp"
#include "Assets/Code/Worlds/WorldBackgroundBinding.hpp"
#include "Assets/Code/Worlds/WorldBinding.hpp"
#include "Assets/Plugins/Vendor/WrenGame/Settings/Layers.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/data/DataReport.hpp"
#include "engine/data/Template.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/render/Texture2D.hpp"
#include "tests/Assets/MiniScripts/NoteEvent.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

using namespace Assets::Code;
namespace ms = Assets::modules::module_sounds;

// Gives each test an engine with audio and a scene named Level, the level types registered, and
// empty preferences in memory.
class ThemePiecesTest : public wren_test::HeadlessEngineTest {
 protected:
  ThemePiecesTest() : HeadlessEngineTest(wren_test::HeadlessOptions().withAudio().withScene("Level")) {
    registerLevelsTypes();
    // Level keeps state outside its objects, so it is reset before a test as well as after it.
    Level::resetForTests();
    engine::PlayerPrefs::setShared(engine::PlayerPrefs::inMemory());
  }
  ~ThemePiecesTest() override { Level::resetForTests(); }
  // Members are built before the constructor's body runs, so messages from the registration and
  // the resets are captured too.
  engine::LogCapture log_;
};

// Checks the path from a theme's key to a sound: the component finds its SoundInfo through the
// Level when it becomes active, and then filters what enters the trigger by layer.
TEST_F(ThemePiecesTest, ASwappedTriggerSoundPlaysOnceForACarBodyOnly) {
  // 4800 mono samples at 48000 per second make a clip of 0.1 seconds.
  auto clip = engine::AudioClip::create("bell", std::vector<float>(4800, 0.5f), 1, 48000);
  ms::SoundInfo bell;
  bell.clips.emplace_back(clip.get());
  // The limit of 10 lies well above the number of triggers made here, so it is not what holds the
  // count at 1.
  bell.maxSimultaneousSounds = 10;
  bell.delayBetweenSounds = 100;  // every start in the test counts
  WorldBindingLevelPart theme;
  // The key bell maps to one sound and none to an empty list. The handles are made from the
  // addresses of locals, so bell and theme have to outlive the components that use them.
  theme.assetSwapSoundInfo = {{"bell", {engine::Handle<ms::SoundInfo>(&bell)}}, {"none", {}}};
  // The Level gets its theme before any swapped sound is made, because the components look their
  // key up as soon as they are activated.
  eng().createObject("Level").addComponent<Level>()._worldBindingLp =
      engine::Handle<WorldBindingLevelPart>(&theme);

  // The object stays inactive while the component is added, so that the key is set before the
  // component wakes and looks it up. Added to an active object, it could wake with no key.
  auto swapped = [&](const std::string& key) -> SoundOnTriggerSwapped& {
    auto& o = eng().createObject("Bell " + key);
    o.setActive(false);
    auto& s = o.addComponent<SoundOnTriggerSwapped>();
    s._type = key;
    o.setActive(true);
    return s;
  };
  auto& s = swapped("bell");
  EXPECT_EQ(s.soundInfo.get(), &bell);
  auto& other = eng().createObject("Other");
  auto& col = other.addComponent<engine::BoxCollider2D>();
  // Counts the bell's active sounds by its instance id. It reads 0 before the first start.
  auto plays = [&] { return ms::SoundInfo::activeSounds()[bell.instanceId()]; };

  // The wheel goes first, while nothing has played yet, so a count of 0 can only mean that its
  // layer was refused. After a body hit the count would already be 1.
  other.setLayer(stage_setting_handles::Layers::Wheel.index);
  s.onTriggerEnter2D(col);
  EXPECT_EQ(plays(), 0);
  other.setLayer(stage_setting_handles::Layers::Body.index);
  // The second entry of the same body does not raise the count, which stays at 1.
  s.onTriggerEnter2D(col);
  s.onTriggerEnter2D(col);
  EXPECT_EQ(plays(), 1);

  // A key without sounds is reported and leaves it silent.
  auto& silent = swapped("none");
  EXPECT_TRUE(log_.contains(engine::LogKind::Error, "[SoundOnTriggerSwapped] Type \"none\" is empty"));
  // The collider is still on the Body layer, so the layer filter is not the reason for the
  // silence. The bell's count stays at 1.
  silent.onTriggerEnter2D(col);
  EXPECT_EQ(plays(), 1);
}

// Covers the two kinds of background that a binding can hold, then a binding with neither, and
// last a binding read from data whose reference has the wrong kind.
TEST_F(ThemePiecesTest, TheWorldBackgroundIsASpriteOrABackgroundObjectWithPlayScreenEvents) {
  auto tex = std::make_shared<engine::Texture2D>(8, 8);
  auto sprite = engine::Sprite::create(tex, engine::Rect(0, 0, 8, 8));
  // The renderer's object gets a parent of its own so that a copy placed beside it, under the
  // holder, can be told from one placed beneath it.
  auto& holder = eng().createObject("Background holder");
  auto& bgObject = eng().createObject("Background");
  bgObject.transform().setParent(&holder.transform(), false);
  auto& background = bgObject.addComponent<engine::SpriteRenderer>();

  WorldBackgroundBinding single;
  // _isA selects the sprite in a. The second binding below leaves the flag at its default and is
  // read from b.
  single._isA = true;
  single.a = engine::Handle<engine::Sprite>(sprite.get());
  // Showing a sprite makes no new object, so null here is the normal result and not a failure.
  EXPECT_EQ(WorldBackground::show(single, background), nullptr);
  EXPECT_EQ(background.sprite(), sprite);

  // The object side: a copy beside the renderer, its binding's events run as the play screen comes and goes.
  std::vector<std::string> journal;
  auto onPlay = miniscripts_test::makeNote(eng(), journal, "play");
  auto offPlay = miniscripts_test::makeNote(eng(), journal, "menu");
  // The binding sits on the child Far and not on the root, so it has to be searched for among the
  // copy's children.
  engine::Template hills(
      "Hills", "Hills.json",
      nlohmann::json::parse(R"({"id": 1, "name": "Hills", "transform": {"position": [0, 2, 0]},
                           "children": [{"id": 2, "name": "Far", "components": [{"type": "BackgroundBinding", "id": 3}]}]})"));
  WorldBackgroundBinding object;
  object.b = engine::Handle<engine::Template>(&hills);
  engine::SceneObject* copy = WorldBackground::show(object, background);
  ASSERT_NE(copy, nullptr);
  // The sprite from the first case is taken off the renderer, or it would still show along with
  // the background object.
  EXPECT_EQ(background.sprite(), nullptr);
  EXPECT_EQ(copy->transform().parent(), &holder.transform());
  auto* binding = copy->getComponentInChildren<BackgroundBinding>(false);
  ASSERT_NE(binding, nullptr);
  // The events are set on the copy's own binding after it is made, since the template's data has
  // none.
  binding->onPlayScreen = {onPlay};
  binding->outOfPlayScreen = {offPlay};
  // True runs onPlayScreen and false runs outOfPlayScreen, which gives the journal play, menu. The
  // result tells whether a binding was found, so bgObject, which has none, gives false below.
  EXPECT_TRUE(WorldBackground::playScreenChanged(*copy, true));
  EXPECT_TRUE(WorldBackground::playScreenChanged(*copy, false));
  EXPECT_EQ(journal, (std::vector<std::string>{"play", "menu"}));
  EXPECT_FALSE(WorldBackground::playScreenChanged(bgObject, true));

  // A world that does not name its background: nothing shown, nothing made.
  EXPECT_EQ(WorldBackground::show(WorldBackgroundBinding{}, background), nullptr);
  // In data, with the world's other settings.
  engine::Template world("World", "World.json", nlohmann::json::parse(R"({"id": 1, "name": "World",
    "components": [{"type": "WorldBinding", "id": 2,
      "_commonParams": {"_backgroundEither": {"_isA": false, "b": {"ref": 3}}}}],
    "children": [{"id": 3, "name": "Template stand-in"}]})"));
  engine::DataReport report;
  // Uses the active scene if there is one and otherwise the scene of the holder.
  world.instantiate(eng().scenes().activeScene() ? *eng().scenes().activeScene() : holder.scene(), nullptr,
                    report);
  ASSERT_FALSE(report.ok());  // a scene object is no template: refused with the field named
  // Searches for the name instead of comparing the whole field, because the setting is nested
  // under _commonParams and the reported path may hold more than this one part.
  EXPECT_NE(report.issues()[0].field.find("_backgroundEither"), std::string::npos)
      << report.issues()[0].text();
}

// Shows one picture, then tries an image without a picture and no image at all on the same slot.
TEST_F(ThemePiecesTest, TheLoadingPictureShowsInItsSlot) {
  auto tex = std::make_shared<engine::Texture2D>(16, 9);
  LoadingImage image;
  image.loadingImage = tex;
  auto& slot = eng().createObject("Slot").addComponent<engine::RawImage>();
  LoadingImage::show(&image, &slot);
  EXPECT_EQ(slot.texture(), tex);
  LoadingImage empty;
  LoadingImage::show(&empty, &slot);  // nothing to show: the slot keeps its picture
  // A null image is accepted and treated like an empty one, so the picture from the first call is
  // still there at the end.
  LoadingImage::show(nullptr, &slot);
  EXPECT_EQ(slot.texture(), tex);
}

}  // namespace
