#pragma once

// A disposable holder of an engine object. Dispose empties it; the holder stays usable.

#include <memory>
#include <ostream>
#include <string>

#include "Assets/Vendor/WrenLib/Functional/IDisposable.hpp"
#include "Assets/Vendor/WrenLib/stage_serialization/detail/ObjectText.hpp"
#include "engine/core/Handle.hpp"

namespace com::quillbeam::WrenLib::Data {

template <class A = void>
class StageRef;

template <>
class StageRef<void> {
 public:
  template <class A>
  static std::shared_ptr<StageRef<A>> a(engine::Handle<A> reference) {
    return std::make_shared<StageRef<A>>(reference);
  }
};

template <class A>
class StageRef final : public IDisposable {
 public:
  StageRef() = default;
  explicit StageRef(engine::Handle<A> reference) : reference(reference) {}

  engine::Handle<A> reference;

  void Dispose() override { reference = engine::Handle<A>(); }

  // "StageRef(Car (SceneObject))".
  std::string ToString() const {
    return "StageRef(" + stage_serialization::detail::objectText(reference) + ")";
  }
};

template <class A>
std::string toString(const StageRef<A>& r) {
  return r.ToString();
}
template <class A>
std::ostream& operator<<(std::ostream& os, const StageRef<A>& r) {
  return os << r.ToString();
}

}  // namespace com::quillbeam::WrenLib::Data
