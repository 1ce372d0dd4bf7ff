/*
 * Exercises the scene, object, component, sprite and text helpers against live engine objects,
 * with no mocks. Most tests build their own Tree, a four-object hierarchy inside a private engine,
 * and hang Marker or Pinger components on it to see what the lookups find. Destruction is the
 * special case: Destroyer performs it from inside a frame, so the test has to tick the engine and
 * then read the results the component stored. State passes between steps of one test, above all
 * between the rows of the order table, but not from one test to another.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Extensions/ComponentExts.hpp"
#include "Assets/Vendor/WrenLib/Extensions/GraphicExts.hpp"
#include "Assets/Vendor/WrenLib/Extensions/SceneExts.hpp"
#include "Assets/Vendor/WrenLib/Extensions/SceneObjectExts.hpp"
#include "Assets/Vendor/WrenLib/Extensions/SpriteExts.hpp"
#include "Assets/Vendor/WrenLib/Extensions/StageObjectExts.hpp"
#include "Assets/Vendor/WrenLib/Extensions/TextExts.hpp"
#include "Assets/Vendor/WrenLib/Extensions/Texture2DExts.hpp"
#include "Assets/Vendor/WrenLib/Extensions/TransformExts.hpp"
#include "Assets/Vendor/WrenLib/Functional/F.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace {

namespace Ext = com::quillbeam::WrenLib::Extensions;
namespace F = com::quillbeam::WrenLib::Functional::F;
using engine::Handle;
using engine::SceneObject;
using engine::Transform;

// Carries a number that tells instances apart in the expected lists. The id is also reported to
// the field visitor, and the clone test expects it to arrive in the copy.
struct Marker : engine::Component {
  int id = 0;
  void fields(engine::FieldVisitor& v) override { v.field("value", id); }
};
struct IPing {
  virtual ~IPing() = default;
};
// IPing does not derive from engine::Component, so a search for IPing has to recognise this class
// by its second base.
struct Pinger : engine::Component, IPing {};
// Runs during static initialisation, before a test can add either component. The && means Pinger
// is registered only if registering Marker returned true.
[[maybe_unused]] const bool registered = engine::registerComponentType<Marker>("EngineExtsMarker") &&
                                         engine::registerComponentType<Pinger>("EngineExtsPinger");

// root ─┬─ a ── a1
//       └─ b
struct Tree {
  // Must stay the first member: the references below are initialised in declaration order and
  // refer to objects this engine creates.
  engine::Engine engine;
  SceneObject& root = engine.createObject("root");
  SceneObject& a = root.createChild("a");
  SceneObject& a1 = a.createChild("a1");
  // Created after a1, yet a depth-first walk reaches it last, because a1 lies under a. That
  // difference separates walk order from creation order.
  SceneObject& b = root.createChild("b");
};

// The rows share one Tree and run from top to bottom, so objects and components made by one row
// are still there for the next. Moving a row can change what another one sees.
TEST(SceneHelpers, RecursionOrderTable) {
  Tree t;
  using Names = std::vector<std::string>;
  struct Row {
    const char* what;
    // Run only in the loop below the table, so building the rows does not touch the tree yet.
    std::function<Names()> run;
    Names expected;
  };
  const std::vector<Row> rows = {
      {"SceneObjectExts.doRecursively",
       [&] {
         Names out;
         Ext::SceneObjectExts::doRecursively(t.root, [&](SceneObject& o) { out.push_back(o.name()); });
         return out;
       },
       {"root", "a", "a1", "b"}},
      {"TransformExts.doRecursively from a child",
       [&] {
         Names out;
         // Starting at a, the walk covers a and what lies below it; the parent root and the
         // sibling b stay out.
         Ext::TransformExts::doRecursively(t.a.transform(), [&](Transform& x) { out.push_back(x.name()); });
         return out;
       },
       {"a", "a1"}},
      {"TransformExts.children",
       [&] {
         Names out;
         // Direct children only: a1 is a grandchild of root and must not appear.
         for (Transform* c : Ext::TransformExts::children(t.root.transform())) out.push_back(c->name());
         return out;
       },
       {"a", "b"}},
      {"children re-reads the count while walking",
       [&] {
         Names out;
         bool added = false;
         // b has no children yet, so this first walk adds nothing to the expected list.
         for (Transform* c : Ext::TransformExts::children(t.b.transform())) out.push_back(c->name());
         t.b.createChild("b1");
         for (Transform* c : Ext::TransformExts::children(t.b.transform())) {
           out.push_back(c->name());
           // The flag limits the growth to one child. Without it each visited child would create
           // another and the walk would not end. Traced: b1 is visited, b2 is created, b2 is
           // visited, and the walk stops.
           if (!added) t.b.createChild("b2"), added = true;
         }
         return out;
       },
       {"b1", "b2"}},
      {"findComponentsOfTypeAll walks roots in order, inactive included",
       [&] {
         // A second root, made after the first, so its marker must come last. The markers below
         // are added in an order unlike the expected one, so a result in order of creation would
         // fail.
         auto& other = t.engine.createObject("other");
         other.addComponent<Marker>().id = 5;
         t.b.addComponent<Marker>().id = 3;
         t.a1.addComponent<Marker>().id = 2;
         t.a1.addComponent<Marker>().id = 4;
         t.root.addComponent<Marker>().id = 1;
         // Makes a1 inactive through its parent as well; its markers 2 and 4 are still expected in
         // the result.
         t.a.setActive(false);
         Names out;
         for (Marker* m : Ext::SceneExts::findComponentsOfTypeAll<Marker>(t.root.scene()))
           out.push_back(m->sceneObject().name() + std::to_string(m->id));
         // Restores the shared tree.
         t.a.setActive(true);
         return out;
       },
       {"root1", "a12", "a14", "b3", "other5"}},
  };
  for (const Row& row : rows) EXPECT_EQ(row.run(), row.expected) << row.what;

  Ext::SceneObjectExts::setLayerRecursively(t.root, 9);
  for (SceneObject* o : {&t.root, &t.a, &t.a1, &t.b}) EXPECT_EQ(o->layer(), 9) << o->name();
}

TEST(SceneHelpers, FindComponentsIsLazyAndSeesInterfaces) {
  Tree t;
  t.a1.addComponent<Pinger>();
  auto all = Ext::SceneExts::findComponentsOfTypeAllUnsafe<IPing>(t.root.scene());
  t.b.addComponent<Pinger>();  // made after the sequence, seen by its walk
  int count = 0;
  // Adds one for each non-null entry, so a total of 2 needs both Pingers, on a1 and on b.
  for (IPing* p : all) count += p != nullptr;
  EXPECT_EQ(count, 2);
}

TEST(SceneHelpers, ComponentLookups) {
  Tree t;
  auto& deep = t.a1.addComponent<Marker>();
  deep.id = 7;
  // a1 keeps its own active flag but now counts as inactive because its parent is.
  t.a.setActive(false);
  namespace SOE = Ext::SceneObjectExts;

  EXPECT_TRUE(SOE::getComponentInChildren<Marker>(t.root, false).isNone());
  // The second argument decides whether inactive objects are searched; with true the marker two
  // levels down is found.
  EXPECT_EQ(SOE::getComponentInChildren<Marker>(t.root, true).get(), &deep);
  EXPECT_TRUE(SOE::getComponentInChildren<Marker>(t.a, false).isNone());  // inactive itself
  // This variant takes no flag and behaves like the search with false: nothing while a is
  // inactive, the marker once a is active again.
  EXPECT_TRUE(Ext::ComponentExts::GetComponentInChildrenOption<Marker>(t.root.transform()).isNone());
  t.a.setActive(true);
  EXPECT_EQ(Ext::ComponentExts::GetComponentInChildrenOption<Marker>(t.root.transform()).get(), &deep);

  EXPECT_TRUE(SOE::GetComponentSafe<Marker>(t.b).isNone());
  // The first call adds the missing component and the second returns that same one, so b ends up
  // with a single Marker.
  Marker& added = SOE::EnsureComponent<Marker>(t.b);
  EXPECT_EQ(&SOE::EnsureComponent<Marker>(t.b), &added);
  EXPECT_EQ(t.b.getComponents<Marker>().size(), 1u);
  EXPECT_EQ(Ext::ComponentExts::GetComponentOption<Marker>(t.b).get(), &added);
  // The reference must not be used after this; the next lookup goes through b instead.
  added.destroyImmediate();
  EXPECT_TRUE(SOE::GetComponentSafe<Marker>(t.b).isNone());
}

// Destroys its target inside a frame, where the target's memory is still held, and looks at it.
struct Destroyer : engine::Component {
  SceneObject* target = nullptr;
  bool isNull = false;
  std::string name;
  void update() override {
    // Makes the component idle in frames where no target is set.
    if (target == nullptr) return;
    target->destroyImmediate();
    // The answers are stored in fields because the test can only assert on them once the tick has
    // returned.
    isNull = F::isNull(target);
    name = Ext::SceneObjectExts::nameOrNull(target);
    // Clears the pointer so that a later frame does not touch the destroyed object.
    target = nullptr;
  }
};

TEST(SceneHelpers, DestroyedObjectsReadAsAbsent) {
  Tree t;
  // Taken while b is alive. After the tick the test asks this handle and no longer uses t.b.
  Handle<SceneObject> h(t.b);
  EXPECT_EQ(Ext::SceneObjectExts::nameOrNull(h), "b");
  EXPECT_TRUE(F::opt(h).isSome());
  EXPECT_FALSE(F::isNull(&t.b));
  // Counts calls across both optInvoke checks: the live object adds one, the destroyed one must
  // add none, so the final count is 1.
  int calls = 0;
  auto name = [&](SceneObject& o) {
    ++calls;
    return o.name();
  };
  EXPECT_EQ(Ext::StageObjectExts::optInvoke(h, name), "b");

  auto& destroyer = t.root.addComponent<Destroyer>();
  destroyer.target = &t.b;
  t.engine.tick(0.02f);
  EXPECT_TRUE(destroyer.isNull);
  EXPECT_EQ(destroyer.name, "none");
  EXPECT_TRUE(F::opt(h).isNone());
  EXPECT_EQ(Ext::SceneObjectExts::nameOrNull(h), "none");
  // For a destroyed object the result is an empty pointer and the function is not called.
  EXPECT_EQ(Ext::StageObjectExts::optInvoke(h,
                                            [&](SceneObject&) {
                                              ++calls;
                                              return std::make_shared<int>(1);
                                            }),
            nullptr);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Ext::SceneObjectExts::nameOrNull(static_cast<engine::Object*>(nullptr)), "none");

  Ext::StageObjectExts::dontDestroyOnLoad(t.root);
  EXPECT_TRUE(t.root.survivesSceneLoads());
}

TEST(SceneHelpers, CloneAppliesOnlyTheGivenArguments) {
  Tree t;
  auto& template_ = t.engine.createObject("coin").addComponent<Marker>();
  template_.id = 11;
  template_.transform().setLocalPosition({1, 2, 0});
  // An offset parent tells local from world placement. A clone that keeps local (1,2,0) ends up at
  // world (11,2,0); one that kept its world position would have local (-9,2,0).
  t.root.transform().setPosition({10, 0, 0});
  namespace CE = Ext::ComponentExts;

  Marker& plain = CE::clone(template_);
  EXPECT_NE(&plain, &template_);
  EXPECT_EQ(plain.id, 11);
  EXPECT_EQ(plain.sceneObject().parent(), nullptr);

  // Empty options leave position and rotation as they are in the template. The last two arguments
  // are the sibling index and the active state, so the clone goes ahead of a and starts inactive.
  Marker& first = CE::clone(template_, {}, {}, &t.root.transform(), F::some(0), F::some(false));
  EXPECT_EQ(&t.root.transform().child(0), &first.transform());
  EXPECT_FALSE(first.sceneObject().activeSelf());
  EXPECT_TRUE(first.transform().localPosition().exactlyEquals({1, 2, 0}));  // local placement kept

  // The position given is a world position: it reads back as (5,5,0) although the parent stands at
  // (10,0,0). With no index the clone is expected as the last child.
  Marker& placed = CE::clone(template_, F::some(engine::Vector3{5, 5, 0}),
                             F::some(engine::Quaternion::euler(0, 0, 90)), &t.root.transform());
  EXPECT_EQ(placed.transform().position(), (engine::Vector3{5, 5, 0}));
  EXPECT_EQ(placed.transform().rotation(), engine::Quaternion::euler(0, 0, 90));
  EXPECT_EQ(t.root.transform().child(t.root.childCount() - 1).sceneObject().name(),
            placed.sceneObject().name());
  EXPECT_TRUE(placed.sceneObject().activeSelf());
}

TEST(SceneHelpers, SpritesOverWholeTextures) {
  auto wide = std::make_shared<engine::Texture2D>(200, 100);
  auto sprite = Ext::Texture2DExts::toSprite(wide);
  // 200 by 100 pixels at 100 pixels per unit gives 2 by 1 units.
  EXPECT_EQ(sprite->size(), (engine::Vector2{2, 1}));
  EXPECT_EQ(sprite->normalizedPivot(), (engine::Vector2{0.5f, 0.5f}));

  engine::Engine engine;
  auto& renderer = engine.createObject("r").addComponent<engine::SpriteRenderer>();
  auto square = std::make_shared<engine::Texture2D>(50, 50);
  // Without a sprite: centred, 100 pixels per unit.
  Ext::SpriteExts::replaceSpriteTexture(renderer, square);
  EXPECT_EQ(renderer.sprite()->size(), (engine::Vector2{0.5f, 0.5f}));
  // With one: the world width and relative pivot stay.
  renderer.setSprite(engine::Sprite::create(wide, engine::Rect(0, 0, 200, 100), {0.25f, 1.0f}, 50));
  Ext::SpriteExts::replaceSpriteTexture(renderer, square);
  EXPECT_EQ(renderer.sprite()->texture(), square);
  // The old sprite was 200 pixels at 50 per unit, so 4 units wide. The 50-pixel texture must fill
  // the same 4 units, which takes 12.5 pixels per unit.
  EXPECT_FLOAT_EQ(renderer.sprite()->size().x, 4.0f);
  // An off-centre pivot is used because the default of (0.5, 0.5) could not show that the old one
  // was kept.
  EXPECT_EQ(renderer.sprite()->normalizedPivot(), (engine::Vector2{0.25f, 1.0f}));

  auto& image = engine.createObject("i").addComponent<engine::Image>();
  Ext::SpriteExts::replaceSpriteTexture(image, wide);
  EXPECT_EQ(image.sprite()->texture(), wide);

  EXPECT_TRUE(Ext::Texture2DExts::isSupported(engine::TextureFormat::RGBA32));
  EXPECT_FALSE(Ext::Texture2DExts::isSupported(engine::TextureFormat::ETC2_RGBA8));
}

TEST(SceneHelpers, UiGraphicsAndTexts) {
  engine::Engine engine;
  auto& text = engine.createObject("label").addComponent<engine::Text>();
  text.setColor({0.2f, 0.4f, 0.6f, 1});
  Ext::GraphicExts::applyAlpha(text, 0.5f);
  EXPECT_EQ(text.color(), (engine::Color{0.2f, 0.4f, 0.6f, 0.5f}));
  // A negative alpha leaves the colour as it was, so 0.5 from the call before is still there.
  Ext::GraphicExts::applyAlpha(text, -1);
  EXPECT_EQ(text.color().a, 0.5f);
  Plugins::Vendor::WrenLib::Extensions::TextExts::setText(text, -42);
  EXPECT_EQ(text.text(), "-42");
  Plugins::Vendor::WrenLib::Extensions::TextExts::setText(text, "go");
  EXPECT_EQ(text.text(), "go");
}

}  // namespace
