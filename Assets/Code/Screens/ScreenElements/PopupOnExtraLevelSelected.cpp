/*
 * Shows a popup and waits for a single press on one of its two buttons. The _isActive value drives
 * the object's visibility, while pending_ holds the wait of the current showing. Calling show
 * replaces that wait, and closePopup, the destructor and a press all end it, so there is at most
 * one wait at a time.
 */
#include "Assets/Code/Screens/ScreenElements/PopupOnExtraLevelSelected.hpp"

#include "Assets/Vendor/WrenLib/Components/Lifetime/SceneObjectDisposeTrackerOps.hpp"
#include "Assets/Vendor/WrenLib/Reactive/ObservableOps.hpp"
#include "engine/core/TypeRegistry.hpp"

namespace Assets::Code::Screens::ScreenElements {

namespace W = com::quillbeam::WrenLib;
namespace Ops = W::Reactive::ObservableOps;
using W::Functional::Unit;

namespace {
[[maybe_unused]] const bool registered =
    engine::registerComponentType<PopupOnExtraLevelSelected>("PopupOnExtraLevelSelected");
}

PopupOnExtraLevelSelected::Init::Init(PopupOnExtraLevelSelected& backing_)
    : backing(backing_),
      dt(W::Components::SceneObjectDisposeTrackerOps::asDisposableTracker(backing_.sceneObject())),
      _isActive(W::Reactive::RxRef<bool>::a(false)) {
  // Hidden directly, so the starting state does not depend on the subscription below delivering
  // its initial value.
  backing_.sceneObject().setActive(false);
  engine::Handle<engine::SceneObject> popup(backing_.sceneObject());
  _isActive->subscribe(dt, [popup](const bool& active) {
    if (auto* o = popup.get()) o->setActive(active);
  });
}

PopupOnExtraLevelSelected::Init::~Init() {
  // The waiting callback captures this, while its tracker belongs to the scene object and may
  // outlive the Init, so the wait must end here.
  if (pending_) pending_->unsubscribe();
}

void PopupOnExtraLevelSelected::Init::show(Act<> continueAction,
                                           const W::Functional::Option<TextWithColor>& name) {
  _isActive->setValue(true);
  auto* b = backing.get();
  if (!b) return;
  if (auto* go = b->levelNameGO.get()) go->setActive(name.isSome());
  name.voidFold([] {},
                [&](const TextWithColor& n) {
                  if (auto* t = b->levelName.get()) {
                    t->setText(n.text());
                    t->setColor(n.color());
                  }
                });
  // Showing again without closing first drops the earlier wait, so the earlier action can no
  // longer run.
  if (pending_) pending_->unsubscribe();
  // Both buttons become one stream, true for continue and false for close, so whichever is pressed
  // first settles the showing.
  auto continues = Ops::map(b->_continueButton->onClick(), [](const Unit&) { return true; });
  auto closes = Ops::map(b->_closeButton->onClick(), [](const Unit&) { return false; });
  pending_ = Ops::subscribeForOneEvent(Ops::join(continues, closes), dt,
                                       [this, continueAction = std::move(continueAction)](const bool& goOn) {
                                         // The action runs before the popup closes, so it still
                                         // sees isActive as true. An empty action just closes.
                                         if (goOn && continueAction) continueAction();
                                         closePopup();
                                       });
}

// Also works when nothing is pending. The wait is dropped before the value turns false, so a
// listener that answers that change by calling show keeps its new wait.
void PopupOnExtraLevelSelected::Init::closePopup() {
  if (pending_) pending_->unsubscribe();
  pending_.reset();
  _isActive->setValue(false);
}

}  // namespace Assets::Code::Screens::ScreenElements
