/*
 * The platform constant is pinned to Android, iOS to the number 4 and batch mode to false, while
 * recording editor changes only has to return.
 */
#include <gtest/gtest.h>

#include "Assets/Vendor/WrenLib/Utilities/AppUtils.hpp"
#include "Assets/Vendor/WrenLib/Utilities/EditorUtils.hpp"

namespace {

using namespace com::quillbeam::WrenLib::Utilities;

TEST(AppUtils, PlayerBuildFacts) {
  EXPECT_EQ(AppUtils::targetPlatform, AppTargetPlatform::Android);
  EXPECT_EQ(static_cast<int>(AppTargetPlatform::iOS), 4);
  EXPECT_FALSE(EditorUtils::inBatchMode);
  EditorUtils::recordEditorChanges(3, "nothing happens");
}

}  // namespace
