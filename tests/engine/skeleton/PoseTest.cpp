// Skeleton data, instances and sampled poses.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/log/LogCapture.hpp"
#include "engine/skeleton/AnimationState.hpp"
#include "engine/skeleton/Skeleton.hpp"
#include "tests/engine/skeleton/SkeletonTestData.hpp"

namespace engine::testing {
namespace {

// One absolute tolerance serves degrees, world units and scale factors alike; the bezier checks
// use a wider 1e-3.
constexpr float kEps = 1e-4f;

// The skeleton posed by one animation at one time, on a fresh state.
Skeleton poseAt(const std::shared_ptr<SkeletonData>& data, const char* animation, float time, bool loop) {
  Skeleton sk(data);
  AnimationState state(data);
  state.setAnimation(0, animation, loop);
  // The whole time goes in as one step, so a looped 1.25 s has to wrap round the one-second wave
  // to land on 0.25.
  state.update(time);
  // Bones and properties without keys in the animation take their setup values from here, so this
  // comes before apply, which writes over the keyed ones.
  sk.setBonesToSetupPose();
  state.apply(sk);
  // World transforms are worked out from the local pose, so this has to follow apply; otherwise
  // worldX and the rest would not show the sampled time.
  sk.updateWorldTransform();
  return sk;
}

TEST(SkeletonPose, SampledTimesGiveTheGoldenBoneTransforms) {
  auto data = armRig();
  struct Row {
    float time;
    bool loop;
    float armRotation;   // local, degrees
    float handX, handY;  // world
    float handWorldRotation, handScaleX;
  };
  const float s = std::sqrt(0.5f);
  // At 0.25 s the root has moved 0.5, which puts the arm's joint at x = 0.5 + 1 = 1.5. The arm is
  // turned 45 degrees and the hand sits one unit along it, at (1.5 + s, s). The hand has no
  // rotation of its own, so its world rotation equals the arm's.
  const Row rows[] = {
      {0.0f, false, 0.0f, 2.0f, 0.0f, 0.0f, 1.0f},
      {0.25f, false, 45.0f, 1.5f + s, s, 45.0f, 1.25f},  // linear
      {0.5f, false, 90.0f, 2.0f, 1.0f, 90.0f, 1.5f},
      {0.75f, false, 90.0f, 2.5f, 1.0f, 90.0f, 1.75f},  // stepped: holds 90 until the next key
      {1.0f, false, 0.0f, 4.0f, 0.0f, 0.0f, 2.0f},
      {3.0f, false, 0.0f, 4.0f, 0.0f, 0.0f, 2.0f},      // held at the end
      {1.25f, true, 45.0f, 1.5f + s, s, 45.0f, 1.25f},  // looped back to 0.25
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(::testing::Message() << "t=" << r.time << " loop=" << r.loop);
    // The skeleton is kept in a local because the two references below point into it.
    Skeleton sk = poseAt(data, "wave", r.time, r.loop);
    const Bone& arm = *sk.findBone("arm");
    const Bone& hand = *sk.findBone("hand");
    EXPECT_NEAR(arm.rotation, r.armRotation, kEps);
    EXPECT_NEAR(hand.worldX, r.handX, kEps);
    EXPECT_NEAR(hand.worldY, r.handY, kEps);
    EXPECT_NEAR(hand.worldRotation(), r.handWorldRotation, kEps);
    EXPECT_NEAR(hand.worldScaleX(), r.handScaleX, kEps);
  }
}

TEST(SkeletonPose, SlotTimelinesSetColoursAndAttachments) {
  auto data = armRig();
  Skeleton setup(data);
  const Slot& arm0 = *setup.findSlot("arm");
  // These are the rig's setup colours. Its darkColor lists three numbers, and the alpha comes out
  // as 1.
  EXPECT_EQ(arm0.color, (Color{1, 0.5f, 0.5f, 1}));
  EXPECT_EQ(arm0.darkColor, (Color{0.1f, 0.2f, 0.3f, 1}));
  EXPECT_EQ(setup.findSlot("hand")->attachment->name, "hand");

  Skeleton sk = poseAt(data, "wave", 0.5f, false);
  // Halfway from (1, 1, 1, 1) to (0, 0, 1, 0.5). The timeline replaces the setup colour;
  // multiplied with it, green would be 0.25 instead of 0.5.
  EXPECT_EQ(sk.findSlot("arm")->color, (Color{0.5f, 0.5f, 1, 0.75f}));
  EXPECT_EQ(sk.findSlot("arm")->darkColor, (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(sk.findSlot("hand")->attachment->name, "fist");
  // The one attachment key is at 0.5 s; before it the slot keeps its setup attachment.
  EXPECT_EQ(poseAt(data, "wave", 0.4f, false).findSlot("hand")->attachment->name, "hand");
}

TEST(SkeletonPose, BezierKeysFollowTheirControlPoints) {
  struct Row {
    Vector4 controls;
    float x, y;
  };
  // The controls are x1, y1, x2, y2 of the two inner points, between fixed ends (0, 0) and (1, 1).
  // In the last row x = 0.5 gives s = 0.7937, so y = 1 - 0.2063^3 = 0.9912.
  const Row rows[] = {
      {{1 / 3.0f, 1 / 3.0f, 2 / 3.0f, 2 / 3.0f}, 0.3f, 0.3f},  // a straight line
      {{0.42f, 0.0f, 0.58f, 1.0f}, 0.5f, 0.5f},                // symmetric ease: the middle stays
      {{0.42f, 0.0f, 0.58f, 1.0f}, 0.0f, 0.0f},
      {{0.42f, 0.0f, 0.58f, 1.0f}, 1.0f, 1.0f},
      {{0.0f, 1.0f, 0.0f, 1.0f}, 0.5f, 0.9912f},  // x = s^3, y = 1 - (1 - s)^3
  };
  for (const Row& r : rows) {
    KeyCurve c;
    c.curve = CurveType::Bezier;
    c.bezier = r.controls;
    EXPECT_NEAR(c.apply(r.x), r.y, 1e-3f) << r.x;
  }
  // A bezier key between two rotate keys.
  auto json = armRigJson();
  // The curve belongs to the key that opens the span, so this one shapes 0 to 0.5 s; the stepped
  // key after it still holds.
  json["animations"][0]["bones"][1]["rotate"][0]["curve"] = "Bezier";
  json["animations"][0]["bones"][1]["rotate"][0]["bezier"] = {0.42, 0, 0.58, 1};
  LogCapture quiet;
  DataReport report;
  auto data = SkeletonData::fromJson(json, report);
  ASSERT_TRUE(data) << report.text();
  EXPECT_NEAR(poseAt(data, "wave", 0.25f, false).findBone("arm")->rotation, 45.0f, 1e-3f);
  // 0.1 s is x = 0.2 within the span. A straight line would give 18 degrees; the slow start has to
  // stay under half of that.
  EXPECT_LT(poseAt(data, "wave", 0.1f, false).findBone("arm")->rotation, 0.2f * 90.0f * 0.5f);
}

TEST(SkeletonPose, SkinsFallBackToTheDefaultSkin) {
  auto data = armRig();
  Skeleton sk(data);
  EXPECT_EQ(sk.skinIndex(), 0);
  // Both skins have an attachment called "hand", so comparing names could not tell them apart; the
  // pointer can.
  const RegionAttachment* plain = sk.findSlot("hand")->attachment;
  EXPECT_EQ(sk.findSlot("glove")->attachment, nullptr);  // only the gloved skin has it
  sk.findSlot("arm")->attachment = nullptr;              // hidden on purpose
  // The change of skin fills the glove slot, empty until now, but does not bring back the arm that
  // was emptied by hand.
  ASSERT_TRUE(sk.setSkin("gloved"));
  EXPECT_EQ(sk.findSlot("glove")->attachment->name, "glove");
  EXPECT_EQ(sk.findSlot("arm")->attachment, nullptr);  // stays hidden
  // Each slot's setup name is looked up again, in the current skin first and then in the default
  // one.
  sk.setSlotsToSetupPose();
  EXPECT_EQ(sk.skinIndex(), 1);
  EXPECT_NE(sk.findSlot("hand")->attachment, plain);       // the skin's own "hand"
  EXPECT_EQ(sk.findSlot("arm")->attachment->name, "arm");  // from the default skin
  EXPECT_TRUE(sk.setAttachment("hand", "fist"));           // only in the default skin
  EXPECT_FALSE(sk.setAttachment("hand", "nothing"));
  // A refused skin, by unknown name or by an index past the two there are, leaves the current one
  // in place.
  EXPECT_FALSE(sk.setSkin("none"));
  EXPECT_FALSE(sk.setSkin(2));
  EXPECT_EQ(sk.skinIndex(), 1);
  EXPECT_TRUE(sk.setAttachment("hand", ""));
  EXPECT_EQ(sk.findSlot("hand")->attachment, nullptr);
  sk.setSlotsToSetupPose();
  EXPECT_EQ(sk.findSlot("hand")->attachment->name, "hand");
}

TEST(SkeletonPose, BadReferencesAreReportedAndDroppedAndTheRestLoads) {
  auto json = armRigJson();
  json["bones"].push_back({{"name", "tail"}, {"parent", "nobody"}});
  // The extra pair of braces makes "rotate" a list holding one key; with one pair fewer it would
  // be a single object.
  json["animations"][0]["bones"].push_back({{"bone", "wing"}, {"rotate", {{{"time", 0}, {"angle", 1}}}}});
  // Index 3 is "step", which already has two valid events.
  json["animations"][3]["events"].push_back({{"time", 0.2}, {"name", "sneeze"}});
  LogCapture log;
  DataReport report;
  auto data = SkeletonData::fromJson(json, report, "Broken");
  // Unknown names cost only the entries that use them, so data still comes back, unlike with the
  // mistyped field below.
  ASSERT_TRUE(data) << report.text();
  EXPECT_TRUE(log.contains(LogKind::Error, "bone \"tail\": parent \"nobody\""));
  EXPECT_TRUE(log.contains(LogKind::Error, "animation \"wave\": no bone \"wing\""));
  EXPECT_TRUE(log.contains(LogKind::Error, "event \"sneeze\" is not declared"));
  EXPECT_EQ(data->findAnimation("wave")->bones.size(), 3u);
  EXPECT_EQ(data->findAnimation("step")->events.size(), 2u);
  EXPECT_NEAR(poseAt(data, "wave", 0.25f, false).findBone("arm")->rotation, 45.0f, kEps);

  // A mistyped field is a data error with its path; nothing is made.
  auto bad = armRigJson();
  bad["bones"][1]["length"] = "long";
  // A report of its own, so that the path found in it can only come from this load.
  DataReport r2;
  EXPECT_EQ(SkeletonData::fromJson(bad, r2, "Bad"), nullptr);
  EXPECT_TRUE(r2.mentions("bones[1].length")) << r2.text();
}

TEST(SkeletonPose, DurationsAndEventDefaultsComeFromTheData) {
  auto data = armRig();
  EXPECT_FLOAT_EQ(data->findAnimation("wave")->duration, 1.0f);  // last key
  // The last key of "jump" is at 0.25 s, but a stated duration wins over the keys.
  EXPECT_FLOAT_EQ(data->findAnimation("jump")->duration, 0.5f);  // given
  const auto& ev = data->findAnimation("step")->events;
  // The first event gives just a time and a name, so its values come from the declaration of
  // "foot"; the second brings its own.
  EXPECT_EQ(ev[0].intValue, 7);
  EXPECT_EQ(ev[0].stringValue, "left");
  EXPECT_EQ(ev[1].intValue, 2);
  EXPECT_EQ(ev[1].stringValue, "right");
  // Mixes have a direction: a to b is listed with 0.4, while b to a is not and gets the default
  // 0.1.
  EXPECT_FLOAT_EQ(data->mixDuration("a", "b"), 0.4f);
  EXPECT_FLOAT_EQ(data->mixDuration("b", "a"), 0.1f);
}

}  // namespace
}  // namespace engine::testing
