// ProjectedLazyVal<A, B>: a mapped view of another lazy value. It keeps nothing of its own: the
// projector runs on every access of a computed value.
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/LazyVal.hpp"

namespace com::quillbeam::WrenLib::Functional {

template <class A, class B>
class ProjectedLazyVal final : public LazyVal<B> {
 public:
  ProjectedLazyVal(std::shared_ptr<LazyVal<A>> backing, Fn<A, B> projector)
      : backing_(std::move(backing)), projector_(std::move(projector)) {}

  // The projection of the backing value, made again on each call (the result is kept only until the
  // next call, so that a reference can be handed out).
  const B& strict() override {
    last_.emplace(projector_(backing_->strict()));
    return *last_;
  }
  bool isCompleted() const override { return backing_->isCompleted(); }
  Option<B> value() const override { return backing_->value().map(projector_); }
  void onComplete(Act<B> action) override {
    backing_->onComplete([projector = projector_, action = std::move(action)](A a) { action(projector(a)); });
  }

 private:
  std::shared_ptr<LazyVal<A>> backing_;
  Fn<A, B> projector_;
  std::optional<B> last_;
};

}  // namespace com::quillbeam::WrenLib::Functional
