// The extra-level popup: shown while active, Continue runs the showing's action once, Close only closes,
// and a showing closed without a press leaves nothing behind for a later Continue.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Code/Screens/ScreenElements/PopupOnExtraLevelSelected.hpp"
#include "Assets/Vendor/WrenLib/Logger/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/ui/PointerEventData.hpp"

namespace popup_test {
namespace {

namespace W = com::quillbeam::WrenLib;
using Assets::Code::TextWithColor;
using Assets::Code::Screens::ScreenElements::PopupOnExtraLevelSelected;
using W::Components::ui::UIClickForwarder;

// Fixture with a popup wired by hand and the Init that drives it. `init` is declared last, so it
// is destroyed before the engine that holds the popup it was built from.
class PopupTest : public ::testing::Test {
 protected:
  PopupTest() {
    W::Logger::Log::resetForTests();
    auto& o = eng.createObject("Popup");
    popup = &o.addComponent<PopupOnExtraLevelSelected>();
    popup->_continueButton = &o.createChild("Continue").addComponent<UIClickForwarder>();
    popup->_closeButton = &o.createChild("Close").addComponent<UIClickForwarder>();
    auto& name = o.createChild("Name");
    popup->levelNameGO = &name;
    popup->levelName = &name.addComponent<engine::Text>();
    init = std::make_unique<PopupOnExtraLevelSelected::Init>(*popup);
  }
  // Calls the forwarder directly, with no hit test, so a button can be pressed even while the
  // popup is hidden; the presses after closing rely on this.
  void press(const engine::Handle<UIClickForwarder>& b) {
    engine::PointerEventData e;
    b->onPointerClick(e);
  }
  bool shown() const { return popup->sceneObject().activeSelf(); }

  engine::LogCapture log_;
  engine::Engine eng;
  PopupOnExtraLevelSelected* popup = nullptr;
  std::unique_ptr<PopupOnExtraLevelSelected::Init> init;
};

TEST_F(PopupTest, ContinueCloseAndTheName) {
  EXPECT_FALSE(shown());
  std::vector<std::string> started;
  init->show([&] { started.push_back("bonus"); },
             W::Functional::Option<TextWithColor>(TextWithColor{"Bonus Cave"}));
  EXPECT_TRUE(shown());
  EXPECT_TRUE(popup->levelNameGO->activeSelf());
  EXPECT_EQ(popup->levelName->text(), "Bonus Cave");
  press(popup->_continueButton);
  // The first press has closed the popup and used up the action, so this one must add nothing.
  press(popup->_continueButton);
  EXPECT_EQ(started, (std::vector<std::string>{"bonus"}));
  EXPECT_FALSE(shown());

  // Without a name the name object is switched off, though the showing before had switched it on.
  init->show([&] { started.push_back("other"); }, {});
  EXPECT_FALSE(popup->levelNameGO->activeSelf());
  press(popup->_closeButton);
  EXPECT_FALSE(shown());
  // The popup is hidden, but an action left over from the closed showing would still run here and
  // add "other".
  press(popup->_continueButton);
  EXPECT_EQ(started, (std::vector<std::string>{"bonus"})) << "Close only closes";
}

TEST_F(PopupTest, AShowingClosedWithoutAPressIsForgotten) {
  std::vector<std::string> started;
  init->show([&] { started.push_back("first"); }, {});
  init->closePopup();
  EXPECT_FALSE(shown());
  init->show([&] { started.push_back("second"); }, {});
  // Had closePopup kept the first showing's action, "first" would turn up in `started` here.
  press(popup->_continueButton);
  EXPECT_EQ(started, (std::vector<std::string>{"second"}));
}

}  // namespace
}  // namespace popup_test
