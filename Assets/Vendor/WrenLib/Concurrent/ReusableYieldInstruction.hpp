// ReusableYieldInstruction: a wait that a routine can yield again and again. As a nested sequence it is
// stepped once per frame until keepWaiting turns false; it then resets itself, so the same object can be
// yielded again at once and waits a full period anew.
#pragma once

#include "engine/core/Routine.hpp"

namespace com::quillbeam::WrenLib::Concurrent {

class ReusableYieldInstruction : public engine::StepSequence {
 public:
  bool moveNext() override {
    if (!inited_) {
      init();
      inited_ = true;
    }
    const bool waiting = keepWaiting();
    if (!waiting) inited_ = false;
    return waiting;
  }
  engine::WaitValue current() const override { return engine::NextFrame{}; }

 protected:
  virtual void init() = 0;
  virtual bool keepWaiting() = 0;

 private:
  bool inited_ = false;
};

}  // namespace com::quillbeam::WrenLib::Concurrent
