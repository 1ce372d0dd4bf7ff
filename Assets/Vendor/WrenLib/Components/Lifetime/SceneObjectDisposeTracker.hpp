// SceneObjectDisposeTracker: a subscription tracker whose lifetime is its scene object's. Everything
// tracked on it is disposed, in tracking order, when the object (or the component) is destroyed; the
// component can also be disposed by hand and stays usable afterwards.
//
// SceneObjectOnDisableDisposeTracker also disposes every time it is disabled (its object deactivated);
// what is tracked after that lives until the next disable or the destroy.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposableTracker.hpp"
#include "Assets/Vendor/WrenLib/Functional/TrackedDisposable.hpp"
#include "engine/core/Component.hpp"

namespace com::quillbeam::WrenLib::Components {

class SceneObjectDisposeTracker : public engine::Component, public Functional::IDisposableTracker {
 public:
  SceneObjectDisposeTracker() = default;
  // Disposes what is still tracked (a tracker on an object that never became active gets no destroy hook).
  ~SceneObjectDisposeTracker() override;

  // Disposes every tracked entry in tracking order, then empties the list.
  void Dispose() override { tracker_.Dispose(); }
  virtual std::int32_t trackedCount() const { return tracker_.trackedCount(); }
  virtual const std::vector<Functional::TrackedDisposable>& trackedDisposables() const {
    return tracker_.trackedDisposables();
  }

  void onDestroy() override { Dispose(); }

 protected:
  void trackImpl(Functional::TrackedDisposable entry) override { passOn(tracker_, std::move(entry)); }

 private:
  Functional::DisposableTracker tracker_;
};

class SceneObjectOnDisableDisposeTracker : public SceneObjectDisposeTracker {
 public:
  void onDisable() override { Dispose(); }
};

}  // namespace com::quillbeam::WrenLib::Components
