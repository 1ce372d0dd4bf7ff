// Modal dialogs through the factory: texts, button order and kinds, answers once the dialog has slid out,
// the back key, several dialogs at once, reuse of a pooled binding, sizes, and slides on unscaled time.
#include <fmt/format.h>

#include "tests/Assets/Code/Screens/Dialog/DialogFixture.hpp"

namespace dialog_test {
namespace {

using D::ButtonType;

class DialogTest : public DialogFixture {};

// Follows one dialog through its life: open and in the list, then out of the list at the click,
// and last its action run and its binding back in the pool after the slide.
TEST_F(DialogTest, ShortInfoHasOneCloseButtonAndRunsItsActionOnlyAfterSlidingOut) {
  int ran = 0;
  auto d = factory->createShortInfo("No connection to the Internet", "Close", ButtonType::NEGATIVE, {0, 0},
                                    W::Functional::Option<Act<>>([&] { ++ran; }));
  settle();
  EXPECT_EQ(d->binding->_text->text(), "No connection to the Internet");
  EXPECT_EQ(captions(*d), (std::vector<std::string>{"Close"}));
  EXPECT_EQ(d->binding->firstButtonOpt.get()->text->text(), "Close");
  // The colour tells which template the button was made from: NEGATIVE must give the orange one.
  EXPECT_EQ(buttonNamed(*d, "Close").getComponent<engine::Image>()->color(),
            prefab->_negativeButton->sceneObject().getComponent<engine::Image>()->color());
  // No close action was passed, so the corner button stays hidden; the overlay is on, as for any
  // modal dialog here.
  EXPECT_FALSE(d->binding->_closeButton->activeSelf());
  EXPECT_TRUE(d->binding->_overlay->activeSelf());
  EXPECT_EQ(D::ModalDialog::dialogList().size(), 1u);

  clickAt(buttonNamed(*d, "Close"));
  EXPECT_TRUE(D::ModalDialog::dialogList().empty());
  // The overlay goes at the click, not at the end of the slide, so the screen behind is no longer
  // darkened while the dialog leaves.
  EXPECT_FALSE(d->binding->_overlay->activeSelf());
  EXPECT_EQ(ran, 0) << "the action waits for the slide-out";
  settle();
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(d->sceneObject().activeSelf()) << "back in the pool";
  EXPECT_EQ(factory->pool->freeCount(), 1u);
}

TEST_F(DialogTest, QuestionAnswersAndTheBackKey) {
  struct Case {
    std::string what;
    bool yesOnTheRight;
    std::string press;  // a caption, or "back"
    std::vector<std::string> order;
    // None means that the dialog was closed without an answer, which is different from "No", a
    // false.
    W::Functional::Option<bool> answer;
  };
  const std::vector<Case> cases = {
      {"yes on the right, yes pressed", true, "Yes", {"No", "Yes"}, W::Functional::Option<bool>(true)},
      {"yes on the right, no pressed", true, "No", {"No", "Yes"}, W::Functional::Option<bool>(false)},
      {"yes on the left", false, "Yes", {"Yes", "No"}, W::Functional::Option<bool>(true)},
      {"the back key leaves the answer open", true, "back", {"No", "Yes"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The result is a future. The last argument changes the order of the buttons only: "Yes" gives
    // true on either side.
    auto answer = factory->createQuestion("Do you want to quit the game?", "Yes", "No", {}, c.yesOnTheRight);
    settle();
    // A shared pointer, so the dialog can still be used after it has left the list.
    auto d = D::ModalDialog::dialogList().back();
    EXPECT_EQ(captions(*d), c.order);
    EXPECT_FALSE(d->binding->_closeButton->activeSelf());
    if (c.press == "back")
      pressBack();
    else
      clickAt(buttonNamed(*d, c.press));
    EXPECT_FALSE(answer.isCompleted()) << "completes after the slide-out";
    settle();
    // The back key still completes the future, with None, so a caller waiting for it isn't left
    // hanging.
    EXPECT_EQ(answer.value(), c.answer);
    EXPECT_TRUE(D::ModalDialog::dialogList().empty());
    EXPECT_EQ(menu->backPresses, 0) << "the dialog took the back key";
  }
}

// The first press must shut out the others at once, before any frame has passed.
TEST_F(DialogTest, TheFirstOfTwoPressesInOneFrameCounts) {
  std::vector<std::string> pressed;
  auto d =
      factory->createQuestion("Do you like this game?",
                              D::ButtonData("Yes", ButtonType::POSITIVE,
                                            std::make_shared<D::BA_Code>([&] { pressed.push_back("Yes"); })),
                              D::ButtonData("No", ButtonType::NEGATIVE,
                                            std::make_shared<D::BA_Code>([&] { pressed.push_back("No"); })));
  settle();
  engine::PointerEventData e;
  // The forwarders are called directly because clickAt() runs three frames per click and couldn't
  // put two presses into one.
  buttonNamed(*d, "No").getComponent<W::Components::ui::UIClickForwarder>()->onPointerClick(e);
  buttonNamed(*d, "Yes").getComponent<W::Components::ui::UIClickForwarder>()->onPointerClick(e);
  // False means that no open dialog took the press, so the list was emptied by the first click
  // already.
  EXPECT_TRUE(D::ModalDialog::handleBack() == false) << "already closing, out of the list";
  settle();
  EXPECT_EQ(pressed, (std::vector<std::string>{"No"}));
}

TEST_F(DialogTest, TheBackKeyServesTheNewestDialogFirst) {
  std::vector<std::string> closed;
  // The name is captured by value, since n is gone when the action runs; the list is captured by
  // reference to collect the order.
  auto closeWith = [&](std::string n) {
    return W::Functional::Option<D::ButtonActionPtr>(
        std::make_shared<D::BA_Code>([&closed, n] { closed.push_back(n); }));
  };
  auto older = factory->createQuestion("older", D::ButtonData("Yes", ButtonType::POSITIVE),
                                       D::ButtonData("No", ButtonType::NEGATIVE), closeWith("older"));
  auto newer = factory->createQuestion("newer", D::ButtonData("Yes", ButtonType::POSITIVE),
                                       D::ButtonData("No", ButtonType::NEGATIVE), closeWith("newer"));
  settle();
  EXPECT_TRUE(older->binding->_closeButton->activeSelf()) << "a close action shows the close button";
  pressBack();
  // One press closes one dialog, and the older one stays in the list untouched.
  EXPECT_EQ(D::ModalDialog::dialogList(), (std::vector<std::shared_ptr<D::ModalDialog>>{older}));
  // Comes two frames after the first press, long before the first slide is over.
  pressBack();
  EXPECT_TRUE(D::ModalDialog::dialogList().empty())
      << "a second press during the slide-out goes to the older one";
  EXPECT_EQ(menu->backPresses, 0);
  pressBack();
  EXPECT_EQ(menu->backPresses, 1) << "a third reaches the screen";
  settle();
  // Both slides last equally long, so the actions run in the order of the presses.
  EXPECT_EQ(closed, (std::vector<std::string>{"newer", "older"}));
}

// A binding from the pool still carries the buttons of its last dialog, so showing it again has to
// clear them and the second button's option.
TEST_F(DialogTest, AReusedBindingHasOnlyItsNewButtons) {
  auto first = factory->createQuestion("Do you want to rate this game?", "Yes", "No");
  settle();
  clickAt(buttonNamed(*D::ModalDialog::dialogList().back(), "No"));
  settle();
  auto info = factory->createShortInfo("Thank you!", "Close", ButtonType::POSITIVE);
  // One binding was free after the first dialog; zero now shows that it was taken from the pool.
  EXPECT_EQ(factory->pool->freeCount(), 0u) << "the same binding again";
  frame();  // the old buttons are destroyed at the end of a frame
  EXPECT_EQ(info->binding->_buttonsContainer->childCount(), 1u);
  EXPECT_EQ(captions(*info), (std::vector<std::string>{"Close"}));
  // The question had two buttons and the info has one, so a leftover option would still point at
  // the old "No".
  EXPECT_TRUE(info->binding->secondButtonOpt.isNone());
}

TEST_F(DialogTest, SizesAndFloatingWindows) {
  auto sizeOf = [](const D::FloatingWindow& w) {
    return dynamic_cast<engine::RectTransform&>(w.sceneObject().transform()).rect().size();
  };
  auto d = factory->createShortInfo("a", "Close", ButtonType::NEGATIVE, {0, 0});
  // A size of {0, 0} keeps the template's own 600 x 350, while the 500 x 200 below is taken as
  // given.
  EXPECT_EQ(sizeOf(*d), (engine::Vector2{600, 350}));
  auto w = D::FloatingWindow::a("Loading...", factory->pool, {500, 200});
  EXPECT_EQ(sizeOf(*w), (engine::Vector2{500, 200}));
  // A floating window has no overlay, close button or input, even though the template it comes
  // from has them.
  EXPECT_FALSE(w->binding->_overlay->activeSelf());
  EXPECT_FALSE(w->binding->_closeButton->activeSelf());
  EXPECT_FALSE(w->binding->_input->sceneObject().activeSelf());
  w->Dispose();
  // One, not two: the window gave its binding back, and the dialog above is still open.
  EXPECT_EQ(factory->pool->freeCount(), 1u);
}

TEST_F(DialogTest, SlidesRunOnUnscaledTimeWhileTheGameIsPaused) {
  // With a time scale of 0 a slide on scaled time would never move, and the game could not be
  // resumed from its own dialog.
  eng.time().setTimeScale(0);
  int ran = 0;
  auto d = factory->createShortInfo("Time's up!", "Close", ButtonType::NEGATIVE, {0, 0},
                                    W::Functional::Option<Act<>>([&] { ++ran; }));
  // The dialog enters from 1000 above its place and leaves to 1000 below it, so it crosses the
  // screen in one direction.
  EXPECT_FLOAT_EQ(d->sceneObject().transform().localPosition().y, 1000);
  settle();
  EXPECT_NEAR(d->sceneObject().transform().localPosition().y, 0, 1e-3);
  clickAt(buttonNamed(*d, "Close"));
  settle();
  EXPECT_NEAR(d->sceneObject().transform().localPosition().y, -1000, 1e-3);
  EXPECT_EQ(ran, 1);
}

// The button's function is given the text from the field and returns the action to run, so what
// was typed before the press is what gets submitted.
TEST_F(DialogTest, InputDialogHandsTheTypedTextToItsButton) {
  std::string submitted;
  auto d = D::ModalInputDialog::runInput(
      "Where can we improve?", "Write all your thoughts here...",
      D::ModalInputDialog::Buttons(D::InputButtonData("Submit", ButtonType::POSITIVE,
                                                      [&](const std::string& typed) -> D::ButtonActionPtr {
                                                        // typed is copied into the action, because the
                                                        // action runs after the slide-out, when the
                                                        // reference may no longer be valid.
                                                        return std::make_shared<D::BA_Code>(
                                                            [&submitted, typed] { submitted = typed; });
                                                      }),
                                   D::InputButtonData("Close", ButtonType::NEGATIVE)),
      factory->pool, D::BA_NoOp::instance());
  settle();
  // The field's placeholder isn't typed as a Text, so it is cast, and the test stops here if it is
  // something else.
  auto* placeholder = dynamic_cast<engine::Text*>(d->binding->_input->placeholder.get());
  ASSERT_NE(placeholder, nullptr);
  EXPECT_EQ(placeholder->text(), "Write all your thoughts here...");
  d->binding->_input->setText("More cars");
  clickAt(buttonNamed(*d, "Submit"));
  settle();
  EXPECT_EQ(submitted, "More cars");
}

TEST_F(DialogTest, QuestionScreenshot) {
  factory->createQuestion("Do you want to quit the game?", "Yes", "No", {});
  settle();
  // One more frame, so that the picture read back shows the dialog at rest.
  frame();
  const std::string path = testOut() + "/dialog-question.png";
  render->readScreen().savePng(path);
  EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace dialog_test
