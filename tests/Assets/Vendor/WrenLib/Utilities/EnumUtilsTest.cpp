/*
 * Checks that GetValues yields the set of an enum's values, both for an enum numbered from zero
 * and for one listed by hand.
 */
#include "Assets/Vendor/WrenLib/Utilities/EnumUtils.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Count closes the run 0 to 2 and is not itself a value, so the set has 3 entries.
enum class Lane : std::uint8_t { Left, Middle, Right, Count };
enum class Sparse { A = 1, B = 10, C = -3 };

}  // namespace

// Stands at global scope and ahead of the first GetValues<Sparse>, since a specialisation must be
// declared before a use that would instantiate it.
template <>
struct com::quillbeam::WrenLib::Utilities::EnumTraits<Sparse> {
  static constexpr std::array<Sparse, 3> values{Sparse::A, Sparse::B, Sparse::C};
};

namespace {

namespace EnumUtils = com::quillbeam::WrenLib::Utilities::EnumUtils;

TEST(EnumUtils, GetValuesListsEveryDeclaredValueOnce) {
  const auto& lanes = EnumUtils::GetValues<Lane>();
  EXPECT_EQ(lanes.size(), 3u);
  EXPECT_TRUE(lanes.Contains(Lane::Left));
  EXPECT_TRUE(lanes.Contains(Lane::Right));
  EXPECT_FALSE(lanes.Contains(Lane::Count));

  const auto& sparse = EnumUtils::GetValues<Sparse>();
  EXPECT_EQ(sparse.size(), 3u);
  EXPECT_TRUE(sparse.Contains(Sparse::C));

  // The same set object on every request.
  EXPECT_EQ(&EnumUtils::GetValues<Lane>(), &lanes);
  EXPECT_TRUE(EnumUtils::GetValues<Lane>() == lanes);
}

}  // namespace
