// The publisher items of the start screen: the cross-promotion bubble (shown only when available, never
// two, tapped away) and its drift, and the offerwall button.
#include <nlohmann/json.hpp>

#include "Assets/Code/Init/PublisherItemsPart.hpp"
#include "Assets/Code/Screens/Bindings/KelmarItems.hpp"
#include "Assets/Plugins/KelmarFeatures/Kelmar/NoOpKelmarMediation.hpp"
#include "engine/core/Random.hpp"
#include "tests/Assets/Code/Screens/Results/ResultsFixture.hpp"

namespace results_test {
namespace {

namespace K = com::quillbeam::WrenGame::kelmar;
using S::Bindings::FloatingBubble;
using S::Bindings::KelmarItems;

// One object acts as both the publisher API and its offerwall. Tests flip the two availability
// flags and read the counter, and nothing real is shown.
class FakeKelmar final : public K::IKelmarAPI, public K::IKelmarOfferWall {
 public:
  K::IKelmarMediation& mediation() override { return K::NoOpKelmarMediation::instance(); }
  K::IKelmarOfferWall& offerWall() override { return *this; }
  bool isCrossPromoAvailable() override { return crossPromo; }
  void showCrossPromo() override { ++crossPromosShown; }
  PermissionsLazy askForPermissions() override { return nullptr; }
  bool isOfferwallAvailable() override { return offerwall; }
  // The future is already completed with 25 coins, so a click yields its result without waiting.
  // The tests below look for exactly this 25.
  W::Concurrent::Future<K::FyberResult> showOfferWall() override {
    return W::Concurrent::Future<K::FyberResult>::successful(K::FyberResult(K::FyberCoins{25}));
  }
  bool crossPromo = false, offerwall = false;
  int crossPromosShown = 0;
};

class KelmarItemsTest : public ResultsFixture {
 protected:
  // In the bubble's JSON, "rt" refers to the RectTransform with id 2 of the same object. Both its
  // anchors are at (0, 0), so its anchored position counts from the parent's lower-left corner.
  KelmarItemsTest()
      : bubbleTemplate("Bubble", "test", nlohmann::json::parse(R"({"id": 1, "name": "Bubble", "layer": 5,
          "components": [{"type": "RectTransform", "id": 2, "anchorMin": [0, 0], "anchorMax": [0, 0],
                          "sizeDelta": [120, 120]},
                         {"type": "Image", "color": [1, 0.5, 0.8, 1]}, {"type": "UIClickForwarder"},
                         {"type": "FloatingBubble", "rt": {"ref": 2}, "speed": 400}]})")),
        offerwallTemplate("Offerwall", "test",
                          nlohmann::json::parse(R"({"id": 1, "name": "Offerwall", "layer": 5,
          "components": [{"type": "RectTransform", "id": 2, "sizeDelta": [140, 140]},
                         {"type": "Image", "color": [0.3, 0.8, 0.4, 1]}, {"type": "UIClickForwarder"}]})")) {
    items._bubblePrefab = engine::Handle<engine::Template>(bubbleTemplate);
    items._offerwallPrefab = engine::Handle<engine::Template>(offerwallTemplate);
    auto& holder = canvasRect->sceneObject().createChild("Holder");
    parent = &holder.addComponent<engine::RectTransform>();
    // With a bubble of 120 x 120, this size leaves its centre the range 60 to 740 across and 60 to
    // 420 up.
    parent->setSizeDelta({800, 480});
  }

  // Declared before the items that hold handles to them, so they are destroyed after the items.
  engine::Template bubbleTemplate, offerwallTemplate;
  KelmarItems items;
  FakeKelmar kelmar;
  engine::RectTransform* parent = nullptr;
};

TEST_F(KelmarItemsTest, BubbleOnlyWhenAvailableNeverTwoTappedAway) {
  items.showBubble(kelmar, *parent);
  EXPECT_EQ(items.bubbleObject(), nullptr);
  EXPECT_TRUE(log_.contains(engine::LogKind::Log, "==== kelmarApi.isCrossPromoAvailable() False"));

  kelmar.crossPromo = true;
  items.showBubble(kelmar, *parent);
  auto* first = items.bubbleObject();
  ASSERT_NE(first, nullptr);
  items.showBubble(kelmar, *parent);
  frame();
  // The first pointer is only compared, not followed, since its object may already be destroyed.
  EXPECT_NE(items.bubbleObject(), first);
  EXPECT_EQ(parent->childCount(), 1u) << "entering the start screen again replaces the bubble";

  // Unavailable now: showing only removes the earlier bubble.
  kelmar.crossPromo = false;
  items.showBubble(kelmar, *parent);
  frame();
  EXPECT_EQ(parent->childCount(), 0u);

  kelmar.crossPromo = true;
  items.showBubble(kelmar, *parent);
  frame();
  auto* bubble = items.bubbleObject();
  clickAt(*bubble);
  EXPECT_EQ(kelmar.crossPromosShown, 1);
  EXPECT_EQ(items.bubbleObject(), nullptr);
  EXPECT_EQ(parent->childCount(), 0u);
}

TEST_F(KelmarItemsTest, BubbleDriftsBetweenTheEdgesOnceItsParentIsWide) {
  // The legs end at random points along the edges: one fixed sequence, so both edges are reached in time.
  engine::Random::global().initState(20261229);
  // Half a unit wide, below the 1 unit at which the bubble starts to move. Starting narrow makes
  // the later widening the only thing that can set it off.
  parent->setSizeDelta({0.5f, 480});
  kelmar.crossPromo = true;
  items.showBubble(kelmar, *parent);
  auto* bubble = items.bubbleObject()->getComponent<FloatingBubble>();
  auto& rt = *bubble->rt;
  play(1.0f);
  EXPECT_FALSE(bubble->started()) << "a parent narrower than 1 unit keeps it still";
  parent->setSizeDelta({800, 480});
  frame();
  ASSERT_TRUE(bubble->started());
  bool top = false, bottom = false;
  // Watches ten seconds in steps of 0.1 s. An edge counts only when a sample falls within 1 unit
  // of it, so changing the step or the seed can change whether both edges are seen.
  for (int i = 0; i < 100; ++i) {
    play(0.1f);
    const auto p = rt.anchoredPosition();
    if (top) {  // from the first leg's end on, it stays fully inside
      EXPECT_GE(p.x, 59.9f);
      EXPECT_LE(p.x, 740.1f);
    }
    // 420 is 480 less half the bubble's height, and 60 is that half itself. The flags are set
    // after the check above, so the sideways limits apply from the sample following the first
    // arrival at the top.
    top |= std::abs(p.y - 420) < 1;
    bottom |= std::abs(p.y - 60) < 1;
  }
  EXPECT_TRUE(top);
  EXPECT_TRUE(bottom);
}

TEST_F(KelmarItemsTest, OfferwallButton) {
  // Declared before the offerwall, whose callback writes into it by reference, so it also outlives
  // the offerwall.
  std::vector<std::string> results;
  KelmarItems::OfferwallInit offerwall(items, kelmar, *parent,
                                       [&](const K::FyberResult& r) { results.push_back(toString(r)); });
  // The button is made hidden at once, and asking while the offerwall is unavailable leaves it
  // hidden.
  EXPECT_FALSE(offerwall.instance()->activeSelf());
  offerwall.enableButtonIfOfferwallAvailable();
  EXPECT_FALSE(offerwall.instance()->activeSelf());
  kelmar.offerwall = true;
  frame();
  EXPECT_FALSE(offerwall.instance()->activeSelf()) << "decided when asked, not continuously";
  offerwall.enableButtonIfOfferwallAvailable();
  ASSERT_TRUE(offerwall.instance()->activeSelf());
  clickAt(*offerwall.instance());
  ASSERT_EQ(results.size(), 1u);
  EXPECT_NE(results[0].find("25"), std::string::npos);
}

// On the start screen, once the publisher API is ready: the offerwall button, whose coins are stored and
// shown, and a bubble that lives only while the start screen is the active one.
TEST_F(KelmarItemsTest, StartScreenItemsOnceTheApiIsReady) {
  Assets::Code::Init::PublisherItemsPart part(items, *parent, coins.get());
  kelmar.crossPromo = true;
  kelmar.offerwall = true;
  part.startScreenActive();
  EXPECT_EQ(parent->childCount(), 0u) << "nothing before the API is ready";

  // The aliasing constructor with an empty owner gives a pointer that never deletes the fake. That
  // is sound because the fixture's member outlives the part.
  const std::shared_ptr<K::IKelmarAPI> api(std::shared_ptr<void>(), &kelmar);
  part.apiReady(api);
  ASSERT_NE(part.offerwall(), nullptr);
  // Announcing readiness a second time must not add a second button, hence the count of one below.
  part.apiReady(api);
  EXPECT_EQ(parent->childCount(), 1u) << "one offerwall button, hidden until the start screen shows";
  EXPECT_FALSE(part.offerwall()->instance()->activeSelf());

  part.startScreenActive();
  EXPECT_TRUE(part.offerwall()->instance()->activeSelf());
  EXPECT_NE(part.items().bubbleObject(), nullptr);
  part.startScreenCovered();
  // Gives the bubble's removal a frame to take effect before it is looked for.
  frame();
  EXPECT_EQ(part.items().bubbleObject(), nullptr);

  const auto before = coins->savedValue();
  // Covering the start screen took away only the bubble, so the offerwall button still takes this
  // click.
  clickAt(*part.offerwall()->instance());
  // The 25 coins must reach both the stored balance and the one on display, which are separate
  // values.
  EXPECT_EQ(coins->savedValue(), before + 25);
  EXPECT_EQ(coins->viewValue(), before + 25);
}

}  // namespace
}  // namespace results_test
