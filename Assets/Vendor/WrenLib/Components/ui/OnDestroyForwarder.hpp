// OnDestroyForwarder: a future that completes with Unit, once, when the object is destroyed.
#pragma once

#include <memory>

#include "Assets/Vendor/WrenLib/Concurrent/Future.hpp"
#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "engine/core/Component.hpp"

namespace com::quillbeam::WrenLib::Components::ui {

class OnDestroyForwarder : public engine::Component {
 public:
  OnDestroyForwarder() : future_(Concurrent::Future<Functional::Unit>::async(promise_)) {}

  const Concurrent::Future<Functional::Unit>& onEvent() const { return future_; }
  void onDestroy() override { promise_->tryComplete(Functional::Unit{}); }

 private:
  std::shared_ptr<Concurrent::Promise<Functional::Unit>> promise_;
  Concurrent::Future<Functional::Unit> future_;
};

}  // namespace com::quillbeam::WrenLib::Components::ui
