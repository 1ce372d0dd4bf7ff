// OnRectTransformDimensionsChangeForwarder: a stream of the engine's notices that this element's rect
// changed size.
#pragma once

#include <memory>

#include "Assets/Vendor/WrenLib/Functional/Unit.hpp"
#include "Assets/Vendor/WrenLib/Reactive/IRxObservable.hpp"
#include "Assets/Vendor/WrenLib/Reactive/Subject.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/RectTransform.hpp"

namespace com::quillbeam::WrenLib::Components::ui {

class OnRectTransformDimensionsChangeForwarder : public engine::Component {
 public:
  std::shared_ptr<Reactive::IRxObservable<Functional::Unit>> rectDimensionsChanged() const {
    return changed_;
  }
  // The element's own rect (nullptr when its transform is a plain one).
  engine::RectTransform* rectTransform() const { return dynamic_cast<engine::RectTransform*>(&transform()); }

  void onRectTransformDimensionsChange() override { changed_->push(Functional::Unit{}); }

 private:
  std::shared_ptr<Reactive::Subject<Functional::Unit>> changed_ = Reactive::Subject<Functional::Unit>::a();
};

}  // namespace com::quillbeam::WrenLib::Components::ui
