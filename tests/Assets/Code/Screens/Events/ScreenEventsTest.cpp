// The screen events: shared single instances, their texts, and the records' equality and hash.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Screens/Events/ScreenEventBackClicked.hpp"
#include "Assets/Code/Screens/Events/ScreenEventFinishedRcLevel.hpp"
#include "Assets/Code/Screens/Events/ScreenEventHomeClicked.hpp"
#include "Assets/Code/Screens/Events/ScreenEventNextLevelClicked.hpp"
#include "Assets/Code/Screens/Events/ScreenEventOpenUrl.hpp"
#include "Assets/Code/Screens/Events/ScreenEventRestartClicked.hpp"
#include "Assets/Code/Screens/Events/ScreenEventStartScreenPlayClicked.hpp"
#include "Assets/Code/Screens/Events/StartScreenBack.hpp"
#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"

namespace screen_events_test {
namespace {

namespace E = Assets::Code::Screens::Events;
namespace W = com::quillbeam::WrenLib;
using Assets::Code::Screens::ScreensEnum;
using Assets::Code::Screens::ScreenTag;

// An event without data exists once and is shared, so pushing it twice hands subscribers the same
// pointer twice.
TEST(ScreenEvents, SingleInstancesArePushedAsTheSameObject) {
  auto stream = W::Reactive::Subject<E::ScreenEventPtr>::a();
  std::vector<E::ScreenEventPtr> heard;
  // Declared after the list that the subscription writes to, so the list outlives it.
  W::Functional::DisposableTracker tracker;
  stream->subscribe(tracker, [&](const E::ScreenEventPtr& e) { heard.push_back(e); });
  stream->push(E::ScreenEventHomeClicked::instance());
  stream->push(E::ScreenEventHomeClicked::instance());
  ASSERT_EQ(heard.size(), 2u);
  // Raw pointers are compared, since equal content in two objects would not prove sharing.
  EXPECT_EQ(heard[0].get(), heard[1].get());
  EXPECT_EQ(E::ScreenEventBackClicked::default_().get(), E::ScreenEventBackClicked::default_().get());
  // The shared back event carries no tags; one that should be skipped on certain screens is made
  // separately with its own tags.
  EXPECT_EQ(E::ScreenEventBackClicked::default_()->skipIfContainsAnyOfTheseTags.Count(), 0);
  tracker.Dispose();
}

// Two forms occur. Most events print their bare name in brackets and leave out their data, such as
// the restart's "Level Finished"; the others print as records, with each field by name and nested
// records in full.
TEST(ScreenEvents, Texts) {
  // The entries are held as base pointers, so the text must come from the object's real type. The
  // finished level is built from default values, which is why its text has an empty commonData,
  // False and None.
  const std::vector<std::pair<E::ScreenEventPtr, std::string>> cases = {
      {E::ScreenEventHomeClicked::instance(), "[ScreenEventHomeClicked]"},
      {E::ScreenEventStartScreenPlayClicked::instance(), "[ScreenEventStartScreenPlayClicked]"},
      {E::StartScreenBack::instance(), "[StartScreenBack]"},
      {std::make_shared<E::ScreenEventBackClicked>(
           E::ScreenEventBackClicked::Tags({ScreenTag::SkipWhenGoingBackFromLottery})),
       "[ScreenEventBackClicked]"},
      {std::make_shared<E::ScreenEventNextLevelClicked>(
           W::Functional::Option<ScreensEnum>(ScreensEnum::WeaponsUpgrade)),
       "[ScreenEventNextLevelClicked]"},
      {std::make_shared<E::ScreenEventRestartClicked>(true, "Level Finished"), "[ScreenEventRestartClicked]"},
      {std::make_shared<E::ScreenEventOpenUrl>("https://example.org/privacy", "About"),
       "ScreenEventOpenUrl(url: https://example.org/privacy, callSource: About)"},
      {std::make_shared<E::ScreenEventFinishedRcLevel>(Assets::Code::Models::LevelCompletedRcData{}),
       "ScreenEventFinishedRcLevel(levelData: LevelCompletedRcData(voxData: "
       "LevelCompletedVoxData(levelCompleteData: "
       "LevelCompletedNormalData(commonData: , firstTimeExperience: False), coinMultiplier: None), "
       "finishPlace: "
       "FinishData(place: 0, isWinner: False)))"},
  };
  for (const auto& [event, text] : cases) EXPECT_EQ(toString(*event), text);
}

// Equality goes by the fields, not by the object: a and b are separate but equal, and c differs in
// its call source alone.
TEST(ScreenEvents, OpenUrlIsARecord) {
  const E::ScreenEventOpenUrl a("u", "About"), b("u", "About"), c("u", "Settings");
  EXPECT_EQ(a, b);
  // Equal records must have equal hashes to work as keys in a hashed container.
  EXPECT_EQ(hashCode(a), hashCode(b));
  EXPECT_FALSE(a == c);
}

}  // namespace
}  // namespace screen_events_test
