#include <gtest/gtest.h>

#include "Assets/Vendor/WrenLib/Components/ui/UIClickForwarder.hpp"
#include "Assets/Vendor/WrenLib/Components/ui/UIExts.hpp"
#include "tests/Assets/Vendor/WrenLib/Components/UIFixture.hpp"

namespace console_test {
namespace {

namespace U = W::Components::ui;
namespace UIExts = W::Extensions::UIExts;
using W::Functional::Unit;

using UIExtsTest = UIFixture;

// The forwarder is added once, reused by later calls (from the object or from one of its components), and the
// stream hears real clicks on the element.
TEST_F(UIExtsTest, UiClickAddsOneForwarderAndStreamsItsClicks) {
  auto& canvas = makeCanvas();
  auto& img = image(canvas.sceneObject(), "Button");
  auto& o = img.sceneObject();
  ASSERT_EQ(o.getComponent<U::UIClickForwarder>(), nullptr);
  auto stream = UIExts::uiClick(o);
  auto* fwd = o.getComponent<U::UIClickForwarder>();
  ASSERT_NE(fwd, nullptr);
  EXPECT_EQ(stream, fwd->onClick());
  EXPECT_EQ(UIExts::uiClick(o), stream);
  EXPECT_EQ(UIExts::uiClick(img), stream);
  EXPECT_EQ(o.getComponents<U::UIClickForwarder>().size(), 1u);
  int clicks = 0;
  stream->subscribe(tracker, [&](const Unit&) { ++clicks; });
  click(screen({0, 0}));
  EXPECT_EQ(clicks, 1);
}

// An object that already has a forwarder keeps it: the stream is that forwarder's.
TEST_F(UIExtsTest, UiClickUsesAnExistingForwarder) {
  auto& canvas = makeCanvas();
  auto& img = image(canvas.sceneObject(), "Button");
  auto& fwd = img.sceneObject().addComponent<U::UIClickForwarder>();
  EXPECT_EQ(UIExts::uiClick(img.sceneObject()), fwd.onClick());
  EXPECT_EQ(img.sceneObject().getComponents<U::UIClickForwarder>().size(), 1u);
}

}  // namespace
}  // namespace console_test
