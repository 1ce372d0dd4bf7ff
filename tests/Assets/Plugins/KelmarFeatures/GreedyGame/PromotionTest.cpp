// The level-scene promotion components with and without a promotion, and the promotion's run-time form.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "Assets/Plugins/KelmarFeatures/GreedyGame/GreedyGamePromotion.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "engine/render/RenderModule.hpp"
#include "engine/render/Sprite.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace {

namespace GG = Assets::Code::Ads::GreedyGame;
namespace W = com::quillbeam::WrenLib;

// The tests put promotion components on scene objects, switch the objects on and look at which
// sprite they show or whether they stay active. Billboard and coin textures are static lists that
// stand for the current promotion, and the level run is announced through a static hook, so
// teardown has to clear all of them. One test checks a rule that covers present and later
// components, and the last one loads a promotion and a billboard from files in a temporary data
// folder.
class PromotionTest : public wren_test::HeadlessEngineTest {
 protected:
  void SetUp() override {
    // The base fixture goes first because the scene is created in its engine.
    HeadlessEngineTest::SetUp();
    scene = &eng().scenes().createScene("Level");
    authored = engine::Sprite::create(std::make_shared<engine::Texture2D>(4, 4), engine::Rect(0, 0, 4, 4));
  }
  void TearDown() override {
    // An empty list is how these components know that there is no promotion. Textures left here
    // would change the outcome of a later test that expects none.
    GG::GreedyGameBillboard::textures.clear();
    GG::GreedyGameCoin::textures.clear();
    // The hook set by the billboard test refers to a local vector of that test, so it must not
    // stay installed after the test ends.
    GG::PlayScreenSeam::resetForTests();
    HeadlessEngineTest::TearDown();
  }
  template <class Ad>
  Ad& place(const std::string& name) {
    auto& o = scene->createObject(name);
    auto& r = o.addComponent<engine::SpriteRenderer>();
    r.setSprite(authored);
    // The object is switched off before the component is added, so the component does not start
    // without its sprite renderer. Tests can then set further fields and activate the object when
    // everything is in place.
    o.setActive(false);
    auto& ad = o.addComponent<Ad>();
    ad.spriteToReplace = engine::Handle<engine::SpriteRenderer>(r);
    return ad;
  }
  engine::Scene* scene = nullptr;
  std::shared_ptr<engine::Sprite> authored;
};

TEST_F(PromotionTest, WithoutAPromotionTheComponentsSwitchOffOrKeepTheirLook) {
  auto& coin = place<GG::GreedyGameCoin>("Coin");
  auto& off = place<GG::GreedyGameBillboard>("Billboard off");
  auto& keep = place<GG::GreedyGameBillboard>("Billboard keep");
  // The mode has to be chosen before activation, which is when the component decides. The
  // billboard named "off" keeps the default mode and switches its object off.
  keep.noFillMode = GG::GreedyGameBillboard::NoFillMode::LeaveDefaultTexture;
  for (auto* ad : std::vector<GG::GreedyGameNativeAd*>{&coin, &off, &keep}) ad->sceneObject().setActive(true);
  EXPECT_FALSE(coin.sceneObject().activeSelf());
  EXPECT_FALSE(off.sceneObject().activeSelf());
  EXPECT_TRUE(keep.sceneObject().activeSelf());
  EXPECT_EQ(keep.spriteToReplace->sprite(), authored);
}

TEST_F(PromotionTest, EachBillboardShowsOneOfThePromotionsTexturesOnceTheLevelRunIsThere) {
  GG::GreedyGamePromotion promotion;
  for (int i = 0; i < 3; ++i)
    promotion.billboardTextures.push_back(std::make_shared<engine::Texture2D>(8, 8));
  auto init = promotion.initFor();
  ASSERT_TRUE(init.isSome());
  promotion.billboardTextures.clear();  // the Init keeps its own copy
  GG::GreedyGameBillboard::textures = init.get().billboardTextures;
  ASSERT_EQ(GG::GreedyGameBillboard::textures.size(), 3u);

  std::vector<Act<>> waiting;
  // Callbacks are collected instead of run, so the test decides when the level run arrives and can
  // look at the billboards before that.
  GG::PlayScreenSeam::setHook([&](Act<> cb) { waiting.push_back(std::move(cb)); });
  std::vector<GG::GreedyGameBillboard*> boards;
  for (int i = 0; i < 12; ++i) {
    boards.push_back(&place<GG::GreedyGameBillboard>("Billboard " + std::to_string(i)));
    boards.back()->sceneObject().setActive(true);
  }
  EXPECT_EQ(boards[0]->spriteToReplace->sprite(), authored) << "waits for the level run";
  for (auto& cb : waiting) cb();
  std::set<engine::Texture2D*> used;
  for (auto* b : boards) {
    auto* t = b->spriteToReplace->sprite()->texture().get();
    used.insert(t);
    EXPECT_TRUE(t == GG::GreedyGameBillboard::textures[0].get() ||
                t == GG::GreedyGameBillboard::textures[1].get() ||
                t == GG::GreedyGameBillboard::textures[2].get());
  }
  // If each of the 12 billboards picks evenly among 3 textures, all of them agree with a chance of
  // 3 * (1/3)^12, or 1 in 177147. One shared pick would always leave a single texture in the set.
  EXPECT_GT(used.size(), 1u) << "picked independently";
}

TEST_F(PromotionTest, EnableOnPromotionSwitchesObjectsEnabledNowAndLater) {
  // New objects are left active here, unlike in place(), so the component is enabled as soon as it
  // is added.
  auto make = [&](const std::string& name) -> GG::GreedyGameEnableSceneObjectOnActivePromotion& {
    auto& o = scene->createObject(name);
    return o.addComponent<GG::GreedyGameEnableSceneObjectOnActivePromotion>();
  };
  auto& now = make("Now");
  W::Functional::DisposableTracker screens;
  const bool promotionPresent = false;
  // Tracking applies the callback to "Now", which already exists, and to each component enabled
  // while the tracker lives. Disposing the tracker ends this, which is why "After" stays active.
  GG::GreedyGameEnableSceneObjectOnActivePromotion::instances().track(
      screens,
      W::Functional::Option<Act<GG::GreedyGameEnableSceneObjectOnActivePromotion*>>(
          [promotionPresent](GG::GreedyGameEnableSceneObjectOnActivePromotion* c) {
            c->setActive(promotionPresent);
          }),
      W::Functional::None{});
  EXPECT_FALSE(now.sceneObject().activeSelf());
  auto& later = make("Later");
  EXPECT_FALSE(later.sceneObject().activeSelf());
  screens.Dispose();
  auto& after = make("After");
  EXPECT_TRUE(after.sceneObject().activeSelf()) << "the rule ends with the screens part";
  EXPECT_EQ(GG::GreedyGamePromotion::PROMO_SCREEN_TIMEOUT.millis(), 5000);
}

// An edition's promotion is plain data: its pictures are the textures, and a level's billboard keeps the
// mode its scene sets.
TEST_F(PromotionTest, ThePromotionAndALevelBillboardAreReadFromData) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / "promotion-data-test";
  // Files from a run that stopped before its own clean-up would otherwise mix with the new ones.
  fs::remove_all(root);
  const auto write = [&](const std::string& file, const std::string& text) {
    fs::create_directories((root / file).parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and is complete before anything loads it.
    std::ofstream(root / file) << text;
  };
  const std::string picture =
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)";
  write("Resources/Promotions/A.svg", picture);
  write("Resources/Promotions/B.svg", picture);
  write("Resources/Promotions/Logo.json", R"({"kind": "template", "root": {"name": "Fair Logo"}})");
  write("Resources/Promotions/Fair.json", R"({"kind": "asset", "type": "GreedyGamePromotion",
    "logo": {"asset": "Resources/Promotions/Logo.json"},
    "billboardTextures": [{"asset": "Resources/Promotions/A.svg"}, {"asset": "Resources/Promotions/B.svg"}],
    "coinTextures": [{"asset": "Resources/Promotions/A.svg"}]})");
  // The billboard points to its renderer by id: "ref": 2 means the component with "id": 2 in the
  // same template. After instantiation this must be a live handle to the new object's renderer.
  write("Resources/Levels/Board.json", R"({"kind": "template", "root": {"name": "Board", "components": [
    {"type": "SpriteRenderer", "id": 2},
    {"type": "GreedyGameBillboard", "spriteToReplace": {"ref": 2}, "noFillMode": "LeaveDefaultTexture"}]}})");
  // The JSON files name components and assets by type, so both sets of types are registered before
  // the first load.
  engine::registerRenderComponents();
  GG::registerPromotionTypes();
  auto& resources = engine::Resources::instance();
  // The resource store is a singleton shared with other tests, so its root is remembered and put
  // back at the end.
  const fs::path before = resources.dataRoot();
  resources.clear();
  resources.setDataRoot(root);

  // Load paths leave out the "Resources/" folder and the extension, while references inside the
  // JSON files spell out both.
  const auto* promotion = resources.load<GG::GreedyGamePromotion>("Promotions/Fair");
  ASSERT_NE(promotion, nullptr);
  const auto init = promotion->initFor();
  ASSERT_TRUE(init.isSome());
  EXPECT_EQ(init.get().billboardTextures.size(), 2u);
  EXPECT_EQ(init.get().coinTextures.size(), 1u);
  EXPECT_NE(init.get().billboardTextures[0], nullptr);
  EXPECT_TRUE(init.get().logo().alive());

  const auto* board = resources.load<engine::Template>("Levels/Board");
  ASSERT_NE(board, nullptr);
  auto* o = board->instantiate(*scene);
  ASSERT_NE(o, nullptr);
  const auto* billboard = o->getComponent<GG::GreedyGameBillboard>();
  ASSERT_NE(billboard, nullptr);
  EXPECT_EQ(billboard->noFillMode, GG::GreedyGameBillboard::NoFillMode::LeaveDefaultTexture);
  EXPECT_TRUE(billboard->spriteToReplace.alive());

  // Cached assets are dropped before the old root returns, so nothing loaded from the temporary
  // folder is handed out under the same path later.
  resources.clear();
  resources.setDataRoot(before);
  fs::remove_all(root);
}

}  // namespace
