#pragma once
// The headless engine fixture with input, rendering and UI on an 800 x 480 screen and the data root at the
// repo's Assets.

#include <gtest/gtest.h>

#include <filesystem>

#include "Assets/Vendor/WrenLib/Components/DebugConsole/DConsole.hpp"
#include "cmake/SourceDir.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace overlay_test {

namespace W = com::quillbeam::WrenLib;
using W::Components::DebugConsole::DConsole;

class OverlayFixture : public wren_test::HeadlessEngineTest {
 protected:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 480;

  OverlayFixture()
      : HeadlessEngineTest(wren_test::HeadlessOptions()
                               .withInput()
                               .withRender()
                               .withUi()
                               .screen(kWidth, kHeight)
                               .withScene("Test")
                               .withDataRoot(wren::sourcePath("Assets"))) {}
};

}  // namespace overlay_test
