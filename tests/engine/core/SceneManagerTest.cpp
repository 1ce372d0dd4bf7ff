/*
 * Drives the scene manager through a real engine whose scenes are built by registered callbacks,
 * not read from files. Synchronous loads finish inside the call, while asynchronous loads and
 * unloads need engine ticks, so those tests count frames. Recorder components write their life
 * cycle events to a shared journal, which exposes the order of teardown and building.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/log/LogCapture.hpp"
#include "tests/engine/core/Recorder.hpp"

using namespace engine;
using namespace enginetest;

namespace {

// Has no behaviour of its own; it exists to be counted by type in the lookup test.
class Marker : public Component {};

// Registers four scenes but loads none, so a test starts with no scene. A loaded scene gets two
// roots: an active one with a Recorder and a "Finish" child, and an inactive one. Both hold a
// Marker, one on the child and one on the inactive root.
struct Fixture {
  Engine engine;
  Journal j = makeJournal();
  Fixture() {
    // Each builder makes root objects named after the scene, one of them inactive.
    for (std::string path :
         {"Scenes/Menu.stage", "Scenes/Desert Level 1.stage", "Blocks/A.stage", "Blocks/B.stage"}) {
      // The builder runs at load time, after the loop has ended, so it copies path. It reaches the
      // journal through this, so the fixture has to stay where it was constructed.
      engine.scenes().registerScene(path, [this, path](Scene& s) {
        const std::string n = SceneManager::sceneNameOf(path);
        auto& root = s.createObject(n);
        root.addComponent<Recorder>(j);
        root.createChild("Finish").addComponent<Marker>();
        auto& off = s.createObject(n + " off");
        off.setActive(false);
        off.addComponent<Marker>();
      });
    }
  }
};

TEST(SceneManager, SingleLoadReplacesTheLoadedScenesAndKeepsSurvivors) {
  Fixture fx;
  auto& sm = fx.engine.scenes();
  Scene& menu = sm.loadScene("Menu");
  EXPECT_EQ(menu.path(), "Scenes/Menu.stage");
  EXPECT_EQ(sm.activeScene(), &menu);
  auto& keeper = menu.createObject("keeper");
  keeper.surviveSceneLoads();
  auto& inner = keeper.createChild("inner");
  // Handles tell whether an object still exists without keeping it alive. They are taken before
  // the next load because the menu reference and its root are gone after it.
  Handle<SceneObject> hk(keeper), hm(menu.root(0));
  EXPECT_TRUE(keeper.survivesSceneLoads());
  // The flag was set on the parent; the child answers true because it survives along with it.
  EXPECT_TRUE(inner.survivesSceneLoads());

  Scene& level = sm.loadScene("Desert Level 1", LoadSceneMode::Single);
  EXPECT_TRUE(hk.alive());
  EXPECT_FALSE(hm.alive());
  EXPECT_TRUE(keeper.activeInHierarchy());
  // The surviving keeper does not keep its old scene in the count.
  EXPECT_EQ(sm.sceneCount(), 1u);
  EXPECT_EQ(&sm.sceneAt(0), &level);
  EXPECT_EQ(sm.activeScene(), &level);
  EXPECT_EQ(sm.findScene("Menu"), nullptr);
  EXPECT_EQ(sm.findObject("/keeper/inner"), &inner);
  // The old scene is disabled and destroyed before the new one wakes. A second onEnable or a
  // reversed order would change this list.
  EXPECT_EQ(*fx.j,
            (std::vector<std::string>{"Menu.awake", "Menu.onEnable", "Menu.onDisable", "Menu.onDestroy",
                                      "Desert Level 1.awake", "Desert Level 1.onEnable"}));
}

TEST(SceneManager, AdditiveAsyncLoadProgressesOverFramesToDone) {
  Fixture fx;
  auto& sm = fx.engine.scenes();
  Scene& menu = sm.loadScene("Menu");
  auto a = sm.loadSceneAsync("Blocks/A", LoadSceneMode::Additive);
  // Scenes answer to several spellings: a path without its extension above, a bare file name with
  // the extension here.
  auto b = sm.loadSceneAsync("B.stage", LoadSceneMode::Additive);
  std::vector<float> progress{a->progress()};
  int frames = 0;
  // The cap turns a load that never finishes into a failed check instead of a hang.
  while (!a->isDone() && frames < 10) {
    fx.engine.tick(0.02f);
    progress.push_back(a->progress());
    ++frames;
  }
  EXPECT_EQ(frames, 2);
  // The first sample is taken before any tick. One tick brings the load to 0.9 and the next
  // completes it.
  EXPECT_EQ(progress, (std::vector<float>{0.0f, 0.9f, 1.0f}));
  EXPECT_FALSE(a->failed());
  // Both loads finished within the same two frames, so they do not queue behind one another.
  EXPECT_TRUE(b->isDone());
  ASSERT_NE(a->scene(), nullptr);
  EXPECT_EQ(a->scene()->name(), "A");
  EXPECT_EQ(sm.sceneCount(), 3u);
  EXPECT_EQ(sm.activeScene(), &menu);  // additive loads leave the active scene
  EXPECT_TRUE(sm.setActiveScene(*a->scene()));
  EXPECT_EQ(sm.findScene("Blocks/B.stage"), b->scene());
}

TEST(SceneManager, ARoutineCanWaitOnALoad) {
  Fixture fx;
  struct Loader : Component {
    bool done = false;
    // A static coroutine gets its component as a parameter, which is copied into the coroutine
    // frame and is still there after a suspension. Yielding the load operation holds the routine
    // until the load is done, and done is set after that.
    static Steps load(Loader* self) {
      co_yield self->engine().scenes().loadSceneAsync("Menu", LoadSceneMode::Additive);
      self->done = true;
    }
  };
  auto& host = fx.engine.createObject("loader");
  auto& l = host.addComponent<Loader>();
  l.startRoutine(Loader::load(&l));
  int frames = 0;
  while (!l.done && frames < 10) {
    fx.engine.tick(0.02f);
    ++frames;
  }
  EXPECT_EQ(frames, 3);  // built, activated, then resumed
}

TEST(SceneManager, UnknownOrFailingScenesFailVisibly) {
  LogCapture log;
  Fixture fx;
  auto& sm = fx.engine.scenes();
  EXPECT_THROW(sm.loadScene("Nowhere"), SceneLoadError);
  // Unlike the synchronous call, this one does not throw: the operation comes back already
  // finished, with the failure stored in it.
  auto op = sm.loadSceneAsync("Nowhere");
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->failed());
  EXPECT_NE(op->error().find("\"Nowhere\""), std::string::npos);

  sm.registerScene("Broken.stage", [](Scene& s) {
    s.createObject("half");
    throw std::runtime_error("bad field \"speed\"");
  });
  try {
    sm.loadScene("Broken");
    ADD_FAILURE();
  } catch (const SceneLoadError& e) {
    EXPECT_NE(std::string(e.what()).find("bad field"), std::string::npos);
  }
  // The object made before the throw does not leave a half-built scene behind.
  EXPECT_EQ(sm.sceneCount(), 0u);
  // One error for each failed load: two for "Nowhere" and one for "Broken".
  EXPECT_EQ(log.count(LogKind::Error), 3u);
}

TEST(SceneManager, LookupsAcrossLoadedScenes) {
  Fixture fx;
  auto& sm = fx.engine.scenes();
  sm.loadScene("Menu");
  sm.loadScene("Blocks/A", LoadSceneMode::Additive);
  // Two scenes with two markers each give 4; leaving out the inactive roots gives 2.
  EXPECT_EQ(sm.findComponentsOfType<Marker>().size(), 4u);  // inactive included
  EXPECT_EQ(sm.findComponentsOfType<Marker>(false).size(), 2u);
  // A leading slash anchors the path at a root object, while a bare name also matches deeper down.
  EXPECT_NE(sm.findObject("/A/Finish"), nullptr);
  EXPECT_NE(sm.findObject("Finish"), nullptr);
  EXPECT_EQ(sm.findObject("/Finish"), nullptr);  // not a root
  EXPECT_EQ(sm.findObject("A off"), nullptr);    // inactive
  EXPECT_NE(sm.findObject("A off", true), nullptr);
  EXPECT_EQ(sm.findScene("Scenes/Menu.stage")->name(), "Menu");

  Scene* a = sm.findScene("A");
  auto op = sm.unloadSceneAsync(*a);
  EXPECT_FALSE(op->isDone());
  // Unloading waits for the next tick, and a tick of zero seconds is enough. The pointer a must
  // not be used after this.
  fx.engine.tick(0.0f);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(sm.findScene("A"), nullptr);
  EXPECT_EQ(sm.sceneCount(), 1u);
}

TEST(SceneManager, ResolversSupplySourcesTheManagerDoesNotHold) {
  Fixture fx;
  auto& sm = fx.engine.scenes();
  // Returning nullopt says that this resolver does not know the name. A match supplies both the
  // path and the builder.
  int token = sm.addResolver([](std::string_view name) -> std::optional<SceneSource> {
    if (name != "Generated") return std::nullopt;
    return SceneSource{"Gen/Generated.stage", [](Scene& s) { s.createObject("g"); }};
  });
  Scene& g = sm.loadScene("Generated");
  EXPECT_EQ(g.path(), "Gen/Generated.stage");
  EXPECT_EQ(g.root(0).name(), "g");
  sm.removeResolver(token);
  // The generated scene is still loaded here; canLoad asks whether a source can be found, not
  // whether the scene is present.
  EXPECT_FALSE(sm.canLoad("Generated"));
}

}  // namespace
