// A world template written as data: the physics car, the finish screen (and whether it is the race
// result screen), the menu background colours, and the common settings for extra-level music, the trick
// text style, the customisation background and the menu terrain come through under their stored names;
// left out, each takes its default.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "Assets/Code/Level/Registration/LevelsTypes.hpp"
#include "Assets/Code/Level/WorldBindingLevelPart.hpp"
#include "Assets/Code/Worlds/WorldBinding.hpp"
#include "cmake/SourceDir.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/data/DataModule.hpp"
#include "engine/data/DataReport.hpp"
#include "engine/data/JsonFieldReader.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/render/RenderModule.hpp"

namespace {

using namespace Assets::Code;
using engine::LogKind;

// The constructor prepares an engine with an active scene, and world() wraps the given fields in a
// one-component template, instantiates it into that scene and hands back the component. The log
// capture is a member, so it is already listening when the constructor body runs and when a
// template is read, and a test can count the errors afterwards.
class WorldFromData : public ::testing::Test {
 protected:
  WorldFromData() {
    // The resources are one instance shared by the whole process, so they are emptied before and
    // after each test; otherwise an asset loaded by one test could be handed to the next.
    engine::Resources::instance().clear();
    registerLevelsTypes();
    // A function-local static, so the type is registered once per process although the fixture is
    // built anew for each test. The cast to void only keeps the compiler from complaining about an
    // unused variable.
    static const bool styles =
        engine::registerDataAssetType<com::quillbeam::WrenLib::Utilities::GraphicStyle>("GraphicStyle");
    (void)styles;
    engine::DeviceOptions o;
    o.headless = true;
    o.width = 16;
    o.height = 16;
    eng.addModule<engine::RenderModule>(o);  // the terrain look's pictures
    // The data module gets the source tree's own Assets folder, so the tests read the project's
    // real files; moving or renaming an asset named below breaks them.
    eng.addModule<engine::DataModule>(wren::sourcePath("Assets"));
    // world() dereferences the active scene without checking it, so a scene has to be created
    // before the first call.
    eng.scenes().createScene("Worlds");
  }
  ~WorldFromData() override { engine::Resources::instance().clear(); }
  // The fields come in by value because the type, prefix and name are written into them here, over
  // any a caller passed. The result is null when nothing was instantiated or the object has no
  // WorldBinding, so callers assert on it before use.
  WorldBinding* world(nlohmann::json fields, bool clean = true) {
    fields["type"] = "WorldBinding";
    fields["_prefix"] = "Test";
    fields["_worldName"] = "Test World";
    // The braces around fields make a one-element array, the list of components. The template is
    // kept in the fixture so that it outlives this call; a second call in the same test replaces
    // it.
    tmpl = std::make_unique<engine::Template>("Test", "test-world.json",
                                              nlohmann::json{{"name", "Test"}, {"components", {fields}}});
    auto* o = tmpl->instantiate(*eng.scenes().activeScene());
    // A clean world may log nothing at all: each captured record becomes a failure, whatever its
    // kind. A test that expects a message passes false and checks the log itself.
    if (clean)
      for (const auto& r : log_.records()) ADD_FAILURE() << r.message;
    return o ? o->getComponent<WorldBinding>() : nullptr;
  }
  // Members are destroyed in reverse order, so the template and the log capture are gone before
  // the engine, and the destructor body has emptied the resources before any of them.
  engine::Engine eng;
  engine::LogCapture log_;
  std::unique_ptr<engine::Template> tmpl;
};

// Each value stored here differs from the default checked in the next test, so a field that was
// accepted but not applied would show up. An optional is written as an _isSome flag with a _value,
// while the trick text style and the terrain name their asset directly.
TEST_F(WorldFromData, StoredFieldsAndTheirDefaults) {
  auto* w = world({
      {"_carPhysics", {{"asset", "Resources/Cars/DemoJeep.json"}}},
      {"_finishScreenPrefab", {{"asset", "Resources/Screens/LevelFinishedScreenRC.json"}}},
      {"_backgroundColors",
       {{"_isSome", true},
        {"_value", {{"blackBackgroundColor", {0, 0, 0, 0.5}}, {"whiteBackgroundColor", {1, 1, 0.9, 1}}}}}},
      {"_commonParams",
       {{"_backgroundMusicForExtraLevelsOpt",
         {{"_isSome", true}, {"_value", {{"asset", "Resources/Sounds/music_meadow.wav"}}}}},
        {"_tricksGraphicStyleOpt", {{"asset", "Resources/Worlds/MeadowNumberStyle.json"}}},
        {"_customizationBackgroundData",
         {{"_isSome", true}, {"_value", {{"_showCustomizationShadow", false}}}}},
        {"_terrain", {{"asset", "Levels/Meadow/Ground.json"}}}}},
  });
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(log_.count(LogKind::Error), 0u) << "every field is known";
  ASSERT_NE(w->carPhysics(), nullptr);
  EXPECT_TRUE(w->finishScreenIsRc());
  ASSERT_TRUE(w->backgroundColors().isSome());
  EXPECT_EQ(w->backgroundColors().get().blackBackgroundColor, (engine::Color{0, 0, 0, 0.5f}));
  EXPECT_EQ(w->backgroundColors().get().whiteBackgroundColor, (engine::Color{1, 1, 0.9f, 1}));
  const auto& p = w->commonParams();
  EXPECT_TRUE(p._backgroundMusicForExtraLevelsOpt.value().isSome());
  EXPECT_NE(p._tricksGraphicStyleOpt.get(), nullptr);
  ASSERT_TRUE(p.customizationBackgroundData().isSome());
  EXPECT_FALSE(p.customizationBackgroundData().get().showCustomizationShadow());
  // Only the shadow switch was written inside this value, so the background picture beside it
  // stays none although the data around it is present.
  EXPECT_FALSE(p.customizationBackgroundData().get().customizationScreenBackground().isSome());
  EXPECT_NE(p._terrain, nullptr);
  EXPECT_FALSE(p.backgroundAudioGroup().isSome());

  // Called after the error checks, since it logs a line of its own. The expected text also proves
  // that the prefix and the name set by world() were read.
  w->inspectorPrintTitleToConsole();
  EXPECT_TRUE(log_.contains(LogKind::Log, "world: Test, title: Test World"));
}

// The finish screen is given, but a different one, so the false below comes from which screen it
// is and not from its absence. The world at the end covers the absent screen.
TEST_F(WorldFromData, LeftOutTheFieldsTakeTheirDefaults) {
  auto* w =
      world({{"_finishScreenPrefab", {{"asset", "Resources/Screens/LevelFinishedScreenWithCoins.json"}}}});
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(log_.count(LogKind::Error), 0u);
  EXPECT_EQ(w->carPhysics(), nullptr);
  EXPECT_FALSE(w->finishScreenIsRc()) << "another finish screen";
  ASSERT_TRUE(w->backgroundColors().isSome()) << "present unless switched off";
  EXPECT_EQ(w->backgroundColors().get().blackBackgroundColor, (engine::Color{1, 1, 1, 0.6f}));
  EXPECT_EQ(w->backgroundColors().get().whiteBackgroundColor, (engine::Color{1, 1, 1, 1}));
  const auto& p = w->commonParams();
  // Optionals do not share one default: this one is none when left out, while the background
  // colours and the customisation data are present with default contents.
  EXPECT_FALSE(p._backgroundMusicForExtraLevelsOpt.value().isSome());
  EXPECT_EQ(p._tricksGraphicStyleOpt.get(), nullptr);
  ASSERT_TRUE(p.customizationBackgroundData().isSome()) << "no garage background, the shadow shown";
  EXPECT_TRUE(p.customizationBackgroundData().get().showCustomizationShadow());
  EXPECT_EQ(p._terrain, nullptr);

  // The second world replaces the template behind the first, so nothing is read through w or p
  // from here on.
  auto* none = world({});
  ASSERT_NE(none, nullptr);
  // With no finish screen at all the question must still be answerable, and the answer is no.
  EXPECT_FALSE(none->finishScreenIsRc());
}

// The music's mixer group and the default mix name a mixer asset and a name in it; a name the mixer lacks
// is reported and left empty, and the rest of the world still reads.
TEST_F(WorldFromData, MixerGroupAndSnapshotByMixerAndName) {
  engine::registerAudioComponents();
  const nlohmann::json mixer = {{"asset", "Resources/Sounds/GameMixer.json"}};
  // One build of the world per case. The error text includes the quotation marks, so the message
  // has to name the very name that was not found.
  struct Case {
    const char* group;     // "" leaves the field out
    const char* snapshot;  // "" leaves the field out
    bool groupFound, snapshotFound;
    const char* error;  // "" when none is expected
  };
  // The last two rows mirror each other: an unknown snapshot must not cost the world its group,
  // and an unknown group must not cost it its snapshot.
  const Case cases[] = {
      {"Music", "Snowfall", true, true, ""},
      {"Music", "", true, false, ""},
      {"", "", false, false, ""},
      {"Music", "Underwater", true, false, "\"Underwater\""},
      {"Drums", "Sunny", false, true, "\"Drums\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.group) + "/" + c.snapshot);
    // The capture collects over the whole test. Without clearing, the "Underwater" error would
    // still be there in the "Drums" case, which would count 2 errors instead of 1.
    log_.clear();
    // A plain number stored beside the mixer fields; reading it back as 2 in each case shows that
    // a bad name does not stop the rest from being read.
    nlohmann::json params = {{"_carZ", 2}};
    // Testing the first character tells an empty string from a name, so for "" the key is missing
    // from the data altogether rather than present with an empty name.
    if (*c.group) params["_optionalBackgroundAudioGroup"] = {{"mixer", mixer}, {"group", c.group}};
    if (*c.snapshot) params["_optionalDefaultAMSnapshot"] = {{"mixer", mixer}, {"snapshot", c.snapshot}};
    // Not clean, because two of the cases expect an error that world() would otherwise turn into a
    // failure.
    auto* w = world({{"_commonParams", params}}, false);
    ASSERT_NE(w, nullptr);
    const auto& p = w->commonParams();
    EXPECT_FLOAT_EQ(p._carZ, 2);
    ASSERT_EQ(p.backgroundAudioGroup().isSome(), c.groupFound);
    if (c.groupFound) {
      EXPECT_EQ(p.backgroundAudioGroup().get()->name(), "Music");
    }
    ASSERT_EQ(p.defaultAMSnapshot().isSome(), c.snapshotFound);
    if (c.snapshotFound) {
      EXPECT_EQ(p.defaultAMSnapshot().get()->name(), c.snapshot);
      // The same mixer asset, so the snapshot moves the music's group.
      if (c.groupFound) {
        // Only the "Music" with "Snowfall" row gets here. The test sets no volume itself, so the
        // 0.55 depends on the mixer asset and has to follow it when that mix is edited.
        EXPECT_FLOAT_EQ(p.defaultAMSnapshot().get()->volume(*p.backgroundAudioGroup().get(), -1), 0.55f);
      }
    }
    EXPECT_EQ(log_.count(LogKind::Error), *c.error ? 1u : 0u);
    if (*c.error) {
      EXPECT_TRUE(log_.contains(LogKind::Error, c.error));
    }
  }
}

// The world theme's car mixer group, screen dirt and sound distance switch read under their stored names.
TEST(WorldThemeFromData, CarAudioGroupScreenDirtAndSoundDistance) {
  // The null references still count as known fields: their names must be accepted without a
  // report, and the values stay empty.
  const nlohmann::json data = {{"carAudioGroup", nullptr},
                               {"_screenDirtOpt", nullptr},
                               {"useSoundEffectPlayerDistance", true},
                               {"soundMaxDistance", 30}};
  // The reader fills a plain object directly, so neither an engine nor a scene is needed and
  // problems land in the report instead of the log.
  WorldBindingLevelPart theme;
  engine::DataReport report;
  engine::JsonFieldReader(data, report, "theme.json", "").read(theme);
  EXPECT_TRUE(report.ok()) << report.text();
  EXPECT_TRUE(theme.useSoundEffectDistance());
  EXPECT_FLOAT_EQ(theme.soundMaxDistance, 30);
  EXPECT_EQ(theme.screenDirtOpt(), nullptr);
  EXPECT_EQ(theme.carAudioGroup.get(), nullptr);

  // The same field without its leading underscore. It must be reported instead of silently
  // ignored; a separate report keeps this complaint apart from the first read, and the theme's
  // contents no longer matter.
  const nlohmann::json misspelt = {{"screenDirtOpt", nullptr}};
  engine::DataReport bad;
  engine::JsonFieldReader(misspelt, bad, "theme.json", "").read(theme);
  EXPECT_TRUE(bad.mentions("screenDirtOpt")) << bad.text();
}

}  // namespace
