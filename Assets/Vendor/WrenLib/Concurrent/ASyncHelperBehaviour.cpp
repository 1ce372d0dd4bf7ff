/*
 * Each engine callback pushes into one subject, and the matching accessor hands out that same
 * subject typed as an observable.
 */
#include "Assets/Vendor/WrenLib/Concurrent/ASyncHelperBehaviour.hpp"

#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"

namespace com::quillbeam::WrenLib::Concurrent {

// All three subjects exist from construction on, which the callbacks rely on: they push without a
// null check.
ASyncHelperBehaviour::ASyncHelperBehaviour()
    : _onPause(Reactive::Subject<bool>::a()),
      _onQuit(Reactive::Subject<Functional::Unit>::a()),
      _onLateUpdate(Reactive::Subject<Functional::Unit>::a()) {}
ASyncHelperBehaviour::~ASyncHelperBehaviour() = default;

// Converting to the interface pointer needs the full Subject definition, which the header only
// forward declares, so the accessors are defined here.
std::shared_ptr<Reactive::IRxObservable<bool>> ASyncHelperBehaviour::onPause() const {
  return _onPause;
}
std::shared_ptr<Reactive::IRxObservable<Functional::Unit>> ASyncHelperBehaviour::onQuit() const {
  return _onQuit;
}
std::shared_ptr<Reactive::IRxObservable<Functional::Unit>> ASyncHelperBehaviour::onLateUpdate() const {
  return _onLateUpdate;
}

void ASyncHelperBehaviour::onApplicationPause(bool paused) {
  _onPause->push(paused);
}
void ASyncHelperBehaviour::onApplicationQuit() {
  _onQuit->push(Functional::Unit{});
}
void ASyncHelperBehaviour::lateUpdate() {
  _onLateUpdate->push(Functional::Unit{});
}

}  // namespace com::quillbeam::WrenLib::Concurrent
