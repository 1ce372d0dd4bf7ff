/*
 * Checks that a weak reference gives its target as an option, Some while an owner exists and None
 * afterwards, and that its text form follows suit.
 */
#include "Assets/Vendor/WrenLib/System/WeakReferenceWren.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using com::quillbeam::WrenLib::system::WeakReferenceWren;

struct Target {
  int id;
};
// Supplies the Target#7 inside the expected text of a live reference.
std::string toString(const Target& t) {
  return "Target#" + std::to_string(t.id);
}

TEST(WeakReferenceWren, TargetIsSomeWhileAliveAndNoneAfter) {
  auto owner = std::make_shared<Target>(Target{7});
  const auto weak = WeakReferenceWren<Target>::a(owner, false);
  ASSERT_TRUE(weak.Target().isSome());
  EXPECT_EQ(weak.Target().get().get(), owner.get());
  EXPECT_EQ(toString(weak), "WeakReferenceWren(Some(Target#7))");
  // The weak reference does not keep the target alive.
  EXPECT_EQ(owner.use_count(), 1);

  owner.reset();
  EXPECT_FALSE(weak.Target().isSome());
  EXPECT_EQ(toString(weak), "WeakReferenceWren(None)");
  // A default-constructed reference reads like an expired one.
  EXPECT_EQ(toString(WeakReferenceWren<Target>()), "WeakReferenceWren(None)");
}

}  // namespace
