// ASyncHelperBehaviour: the component of the "ASync Helper" scene object. It hosts the scheduler's
// routines and turns the engine's application pause, quit and late per-frame callbacks into streams,
// which never complete.
#pragma once

#include <memory>

#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "engine/core/Component.hpp"

namespace com::quillbeam::WrenLib::Reactive {
template <class A>
class Subject;
template <class A>
class IRxObservable;
}  // namespace com::quillbeam::WrenLib::Reactive

namespace com::quillbeam::WrenLib::Concurrent {

class ASyncHelperBehaviour final : public engine::Component {
 public:
  ASyncHelperBehaviour();
  ~ASyncHelperBehaviour() override;

  std::shared_ptr<Reactive::IRxObservable<bool>> onPause() const;
  std::shared_ptr<Reactive::IRxObservable<Functional::Unit>> onQuit() const;
  std::shared_ptr<Reactive::IRxObservable<Functional::Unit>> onLateUpdate() const;

  void onApplicationPause(bool paused) override;
  void onApplicationQuit() override;
  void lateUpdate() override;

 private:
  std::shared_ptr<Reactive::Subject<bool>> _onPause;
  std::shared_ptr<Reactive::Subject<Functional::Unit>> _onQuit;
  std::shared_ptr<Reactive::Subject<Functional::Unit>> _onLateUpdate;
};

}  // namespace com::quillbeam::WrenLib::Concurrent
