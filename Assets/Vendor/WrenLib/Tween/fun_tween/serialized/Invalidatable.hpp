// Invalidatable: authored objects that cache what they build from their data; `invalidate` drops the
// caches so that the next use rebuilds from the current data.
#pragma once

namespace com::quillbeam::WrenLib::Tween::fun_tween {

class Invalidatable {
 public:
  virtual ~Invalidatable() = default;
  virtual void invalidate() = 0;
};

}  // namespace com::quillbeam::WrenLib::Tween::fun_tween
