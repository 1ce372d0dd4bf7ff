// UI trees from data: references between components, objects without a typed rect transform, the layout
// they settle into, and a bad value reported instead of loaded.
#include <gtest/gtest.h>

#include "cmake/SourceDir.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/data/DataModule.hpp"
#include "engine/data/Resources.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "tests/engine/ui/UIFixture.hpp"

namespace engine::testing {
namespace {

class UiDataTest : public UIFixture {
 protected:
  UiDataTest() {
    Resources::instance().clear();
    engine.addModule<DataModule>(wren::sourcePath("tests/engine/ui/golden/data").string());
  }
  ~UiDataTest() override { Resources::instance().clear(); }
};

TEST_F(UiDataTest, AScrollListFromDataLaysOutAndScrolls) {
  engine.scenes().loadScene("Scenes/UiList.json");
  frame();
  SceneObject* view = engine.scenes().findObject("/Canvas/View");
  SceneObject* row = engine.scenes().findObject("/Canvas/View/Content/Row C");
  ASSERT_NE(view, nullptr);
  ASSERT_NE(row, nullptr);
  // Rows without a typed transform got rect transforms from their images.
  auto* rowRect = dynamic_cast<RectTransform*>(&row->transform());
  ASSERT_NE(rowRect, nullptr);
  auto* scroll = view->getComponent<ScrollRect>();
  ASSERT_TRUE(scroll->content.alive());
  EXPECT_FLOAT_EQ(scroll->content->rect().height, 94);  // 3 rows of 30, 2 gaps of 2
  EXPECT_FLOAT_EQ(rowRect->rect().size().x, 100);
  scroll->setVerticalNormalizedPosition(0);
  EXPECT_NEAR(scroll->content->anchoredPosition().y, 34, 1e-3);
}

TEST_F(UiDataTest, AnUnknownEnumNameIsReportedWithItsPlace) {
  try {
    engine.scenes().loadScene("Scenes/UiBadEnum.json");
    FAIL() << "loaded a canvas with an unknown render mode";
  } catch (const SceneLoadError& e) {
    EXPECT_NE(std::string(e.what()).find("renderMode"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("/Canvas"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace engine::testing
