/*
 * Turns one reusable dialog component into a plain text window or a modal dialog with fresh
 * buttons. Both modal set-ups take the same steps: `prepare` resets the visible parts and drops
 * the old buttons, `createButton` clones a template and maps its clicks to actions, and `finish`
 * merges those streams with the close button's. The handles that `finish` stores are the ones the
 * next `prepare` destroys, so the order matters. Nothing is subscribed here; the caller receives
 * the merged stream and decides what a press leads to.
 */
#include "Assets/Code/Screens/Dialog/DialogBinding.hpp"

#include <stdexcept>

#include "Assets/Vendor/WrenLib/Components/ui/UIExts.hpp"
#include "Assets/Vendor/WrenLib/Extensions/ComponentExts.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ObservableOps.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Screens {

namespace W = com::quillbeam::WrenLib;
namespace Ops = W::Reactive::ObservableOps;
using Dialog::ButtonActionPtr;
using W::Functional::Option;
using W::Functional::Unit;

namespace {
// Registration runs as a side effect of initialising this constant. Because of the &&,
// DialogBinding is registered only if the first call returns true.
[[maybe_unused]] const bool registered = engine::registerComponentType<DialogButton>("DialogButton") &&
                                         engine::registerComponentType<DialogBinding>("DialogBinding");

void setActive(const engine::Handle<engine::SceneObject>& o, bool active) {
  if (auto* p = o.get()) p->setActive(active);
}

// The first button and the optional second, whichever of the two the These holds.
template <class B>
std::pair<B, Option<B>> split(const W::Functional::These<B, B>& buttons) {
  if (buttons.isBoth()) return {buttons.a, Option<B>(buttons.b)};
  if (buttons.isThis()) return {buttons.a, {}};
  // Only the right-hand side is held here, and it becomes the first button, so the callers can
  // count on a first one whichever side was filled.
  return {buttons.b, {}};
}
}  // namespace

void DialogBinding::commonSetup(const std::string& text) {
  if (auto* t = _text.get()) t->setText(text);
}

// Each optional part is switched off explicitly because the binding comes from a pool and may last
// have been shown as a modal dialog with these parts on.
void DialogBinding::setupForFloatingWindow(const std::string& text) {
  commonSetup(text);
  setActive(_overlay, false);
  setActive(_closeButton, false);
  if (auto* i = _input.get()) i->sceneObject().setActive(false);
}

void DialogBinding::prepare(const std::string& text, bool showClose, bool showInput) {
  commonSetup(text);
  setActive(_overlay, true);
  setActive(_closeButton, showClose);
  if (auto* i = _input.get()) i->sceneObject().setActive(showInput);
  // Only the new buttons stay: the old ones leave the container at once and are destroyed at frame end.
  for (auto* opt : {&firstButtonOpt, &secondButtonOpt}) {
    // An empty option means that slot had no button. A handle whose button no longer exists is
    // skipped, and in each case the option is cleared afterwards.
    opt->voidFold([] {},
                  [](const engine::Handle<DialogButton>& b) {
                    if (auto* button = b.get()) {
                      button->sceneObject().setActive(false);
                      button->sceneObject().transform().setParent(nullptr, false);
                      button->sceneObject().destroy();
                    }
                  });
    *opt = {};
  }
}

DialogBinding::Created DialogBinding::createButton(const Dialog::ButtonCommonData& common,
                                                   Fn<ButtonActionPtr> action) {
  // NEGATIVE picks the negative template and every other value the positive one. A template left
  // unset in the editor ends in the exception below, before anything is cloned.
  auto* prefab = (common.type == Dialog::ButtonType::NEGATIVE ? _negativeButton : _positiveButton).get();
  if (!prefab)
    throw std::runtime_error("DialogBinding: no template for " + toString(common.type) + " buttons");
  DialogButton& button = W::Extensions::ComponentExts::clone(*prefab, {}, {}, _buttonsContainer.get());
  button.sceneObject().setActive(true);
  if (auto* t = button.text.get()) t->setText(common.text);
  // A button with a forwarder reports clicks through it; otherwise its own UI clicks are used. The
  // action function is called per click, not now, which lets input dialogs read the text at the
  // moment of the press.
  auto clicks =
      button.clickForwarder ? button.clickForwarder->onClick() : W::Extensions::UIExts::uiClick(button);
  return {engine::Handle<DialogButton>(button),
          Ops::map(clicks, [action = std::move(action)](const Unit&) { return action(); })};
}

DialogBinding::ActionStream DialogBinding::finish(const ButtonActionPtr& closeAction, Created first,
                                                  Option<Created> second) {
  ActionStream closes;
  // The close button's stream is joined even when `showClose` has hidden the button, since hiding
  // only deactivates the object. If the template has no close button, a subject that nothing
  // pushes to takes its place, so the join below needs no special case.
  if (auto* close = _closeButton.get())
    closes =
        Ops::map(W::Extensions::UIExts::uiClick(*close), [closeAction](const Unit&) { return closeAction; });
  else
    closes = W::Reactive::Subject<ButtonActionPtr>::a();
  ActionStream all = Ops::join(closes, first.actions);
  firstButtonOpt = Option<engine::Handle<DialogButton>>(first.button);
  second.voidFold([] {},
                  [&](const Created& s) {
                    all = Ops::join(all, s.actions);
                    secondButtonOpt = Option<engine::Handle<DialogButton>>(s.button);
                  });
  return all;
}

DialogBinding::ActionStream DialogBinding::setupForModalDialog(
    const std::string& text, const These<Dialog::ButtonData, Dialog::ButtonData>& buttons, bool showClose,
    const ButtonActionPtr& closeAction) {
  prepare(text, showClose, false);
  auto [first, second] = split(buttons);
  auto make = [this](const Dialog::ButtonData& b) {
    return createButton(b.common, [action = b.action] { return action; });
  };
  // The buttons are made in two separate statements so that the first is cloned before the second.
  // Written directly as arguments of `finish`, their order would be unspecified, and with it their
  // order in the container.
  Created firstCreated = make(first);
  Option<Created> secondCreated = second.isSome() ? Option<Created>(make(second.get())) : Option<Created>();
  return finish(closeAction, std::move(firstCreated), std::move(secondCreated));
}

DialogBinding::ActionStream DialogBinding::setupForModalInputDialog(
    const std::string& text, const std::string& placeholder,
    const These<Dialog::InputButtonData, Dialog::InputButtonData>& buttons, bool showClose,
    const ButtonActionPtr& closeAction) {
  prepare(text, showClose, true);
  if (auto* input = _input.get()) {
    // The cast gives null both for an unset placeholder and for one that is not an engine::Text;
    // either way the placeholder is left as it is.
    if (auto* p = dynamic_cast<engine::Text*>(input->placeholder.get())) p->setText(placeholder);
    input->setText("");
  }
  auto [first, second] = split(buttons);
  engine::Handle<engine::InputField> input = _input;
  auto make = [this, input](const Dialog::InputButtonData& b) {
    // The handle is captured by value and looked up at the press. If the field is gone by then,
    // the action still runs and receives an empty string.
    return createButton(b.common, [action = b.action, input] {
      const auto* field = input.get();
      return action(field ? field->text() : std::string());
    });
  };
  Created firstCreated = make(first);
  Option<Created> secondCreated = second.isSome() ? Option<Created>(make(second.get())) : Option<Created>();
  return finish(closeAction, std::move(firstCreated), std::move(secondCreated));
}

}  // namespace Assets::Code::Screens
