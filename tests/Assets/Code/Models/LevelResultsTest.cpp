// Level results: what building a run's result does to the finished-run count and the player
// advantage, and the equality of the result records.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Assets/Code/Models/ExtraLevelId.hpp"
#include "Assets/Code/Models/LevelCompletedData.hpp"
#include "Assets/Code/Models/LevelId.hpp"
#include "Assets/Vendor/WrenLib/Functional/F.hpp"
#include "Assets/Vendor/WrenLib/Reactive/RxRef.hpp"
#include "tests/Assets/Code/GameStateFixture.hpp"

namespace game_state_test {
namespace {

namespace F = com::quillbeam::WrenLib::Functional;
namespace R = com::quillbeam::WrenLib::Reactive;
using Models::LevelCompleteState;
using Models::LevelDifficulty;

// A reference over a plain cell, standing for the stored advantage.
class CellRef final : public R::Ref<LevelDifficulty::PlayerAdvantage> {
 public:
  // The parameter hides the member of the same name, so in v(v) the outer name is the member and
  // the inner one the argument.
  explicit CellRef(std::uint32_t v) : v(v) {}
  std::uint32_t v;
  int writes = 0;
  LevelDifficulty::PlayerAdvantage value() const override { return {v}; }
  // Building a run's result moves the advantage through this call, so a test can read the new
  // number straight from the cell.
  void setValue(LevelDifficulty::PlayerAdvantage a) override {
    v = a.value;
    ++writes;
  }
};

using LevelResults = GameStateFixture;

// Checks the two side effects of a run's result together: the shift of the advantage, which
// depends on winning, and the count of finished runs, which depends on reaching the end.
TEST_F(LevelResults, FinishedRunsAndPlayerAdvantage) {
  struct Row {
    std::uint32_t advantage;
    std::uint32_t cap;
    LevelCompleteState state;
    std::uint32_t advantageAfter;
    std::uint32_t finishedAdded;
  };
  // A win lowers the advantage by one but not below 0, and any other outcome raises it by one but
  // not above the cap: 3 becomes 2 or 4, and 7 under a cap of 7 stays 7.
  const std::vector<Row> rows = {
      {0, 7, LevelCompleteState::FinishedWon, 0, 1},  // won at 0 stays 0
      {3, 7, LevelCompleteState::FinishedWon, 2, 1},
      {3, 7, LevelCompleteState::FinishedLost, 4, 1},  // lost counts and raises
      {3, 7, LevelCompleteState::Failed, 4, 0},        // failed raises, is not counted
      {7, 7, LevelCompleteState::Failed, 7, 0},        // at the cap stays
      {0, 0, LevelCompleteState::FinishedLost, 0, 1},  // a cap of 0 keeps 0
      {0, 0, LevelCompleteState::FinishedWon, 0, 1},
  };
  // All rows share one store, so the count carries over from row to row: 1, 2, 3, 3, 3, 4, 5. The
  // advantage cell, by contrast, is new for each row.
  std::uint32_t finished = 0;
  for (const auto& r : rows) {
    auto ref = std::make_shared<CellRef>(r.advantage);
    // Constructing the object is all it takes to move the advantage and the count, so building it
    // twice for the same run would count that run twice.
    Models::LevelCompletedCommonData run(12, 60, 100, 9, LevelDifficulty(r.cap, ref), false, {}, r.state,
                                         file.storage());
    finished += r.finishedAdded;
    EXPECT_EQ(ref->v, r.advantageAfter) << toString(r.state) << " at " << r.advantage << " cap " << r.cap;
    EXPECT_EQ(run.finishedTimes->value(), finished) << toString(r.state);
    // The count is unsigned in the model but stored as a signed 32-bit integer, and the key must
    // already hold the new number when the constructor returns.
    EXPECT_TRUE(file.stored("finished-times") == engine::PrefValue(static_cast<std::int32_t>(finished)));
    // Finished and won are different questions: a lost race is finished without being won, and
    // only a failed run is unfinished.
    EXPECT_EQ(Models::LevelCompleteStateExts::isFinished(r.state), r.state != LevelCompleteState::Failed);
    EXPECT_EQ(Models::LevelCompleteStateExts::isWon(r.state), r.state == LevelCompleteState::FinishedWon);
  }
}

TEST_F(LevelResults, RecordsWrapTheirRunByIdentity) {
  // Each call passes the same arguments but makes a separate object, which lets the checks tell
  // equal contents from the same run.
  const auto make = [&] {
    return std::make_shared<const Models::LevelCompletedCommonData>(
        12, 60, 100, 9, LevelDifficulty(7, std::make_shared<CellRef>(0)), false, Models::CoinsReward{},
        LevelCompleteState::FinishedWon, file.storage());
  };
  const auto a = make();
  const auto b = make();
  const Models::LevelCompletedNormalData na{a, false};
  EXPECT_EQ(na, (Models::LevelCompletedNormalData{a, false}));
  // The runs behind a and b look alike, yet the records differ, because a record compares the
  // pointer to its run and not the numbers inside.
  EXPECT_FALSE(na == (Models::LevelCompletedNormalData{b, false}));
  const Models::LevelCompletedRcData rc{{na, F::F::some(2.0f)}, {1, true}};
  EXPECT_EQ(rc, (Models::LevelCompletedRcData{{na, F::F::some(2.0f)}, {1, true}}));
  // Records that compare equal must hash equally, or a hashed container would fail to find them.
  EXPECT_EQ(hashCode(rc), hashCode(Models::LevelCompletedRcData{{na, F::F::some(2.0f)}, {1, true}}));
  // Only the finish data differs here, so equality has to take in that part too and not stop at
  // the nested normal result.
  EXPECT_FALSE(rc == (Models::LevelCompletedRcData{{na, F::F::some(2.0f)}, {2, false}}));
  EXPECT_EQ(toString(LevelDifficulty::PlayerAdvantage{3}), "PlayerAdvantage(value: 3)");
  EXPECT_EQ(toString(Models::FinishData{2, true}), "FinishData(place: 2, isWinner: True)");
}

TEST(LevelIds, NumbersKeysAndTexts) {
  // Ids count from 0 and level numbers from 1, so id 0 converts to number 1, while next() stays
  // among the ids and gives 1.
  const Models::LevelId first(0);
  EXPECT_EQ(static_cast<Models::LevelNumber>(first), Models::LevelNumber(1));
  EXPECT_EQ(first.next(), Models::LevelId(1));
  EXPECT_EQ(toString(Models::LevelId(4)), "LevelId(_value: 4)");
  EXPECT_EQ(toString(Models::LevelNumber(5)), "LevelNumber(5)");
  EXPECT_EQ(hashCode(Models::LevelId(4)), 4);
  EXPECT_EQ(Models::LevelNumber(5).hashCode(), 5);

  const auto guid = com::quillbeam::WrenLib::system::Guid::parse("00112233-4455-6677-8899-aabbccddeeff");
  // Both optional parts are filled in, so the text checked below shows how a present value is
  // printed.
  const Models::ExtraLevelId bonus(Models::ExtraLevelId::SceneName("Forest Bonus"),
                                   F::F::some(std::string("Secret")), Models::LevelId(2), F::F::some(3u),
                                   guid);
  // The key never holds the scene name, so a renamed scene keeps its progress.
  EXPECT_EQ(bonus.prefKey(), "extra-level-00112233-4455-6677-8899-aabbccddeeff");
  // The text does hold the scene name, unlike the key, so it is no substitute for the key when
  // something has to be stored.
  EXPECT_EQ(toString(bonus),
            "ExtraLevelId(sceneName: SceneName(Forest Bonus), levelNameOpt: Some(Secret), unlockedAfter: "
            "LevelId(_value: 2), maybeCollectableGems: Some(3), guid: 00112233-4455-6677-8899-aabbccddeeff)");
}

}  // namespace
}  // namespace game_state_test
