// Coroutine: the owner's handle of a frame-stepped routine. It tells when the routine has ended and
// stops it (Dispose). The finish event hands out a token per added action; removal takes the token.
#pragma once

#include <cstdint>
#include <memory>

#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposable.hpp"

namespace com::quillbeam::WrenLib::Concurrent {

class Coroutine : public IDisposable {
 public:
  using FinishToken = std::uint64_t;

  // Adds an action called once when the routine ends (not when it is merely stopped: a stopped
  // routine ends at its next step).
  virtual FinishToken addOnFinish(Act<> action) = 0;
  // Removes the action added under `token`; an unknown token does nothing.
  virtual void removeOnFinish(FinishToken token) = 0;
  virtual bool finished() const = 0;
};

namespace CoroutineExts {
inline void stop(Coroutine& coroutine) {
  coroutine.Dispose();
}
inline void stop(const std::shared_ptr<Coroutine>& coroutine) {
  coroutine->Dispose();
}
}  // namespace CoroutineExts

}  // namespace com::quillbeam::WrenLib::Concurrent
