// ITimeContext: one clock. It tells the time elapsed on it since start-up and runs an action after a
// span of its time.
#pragma once

#include <memory>
#include <string>

#include "Assets/Vendor/WrenLib/Concurrent/Coroutine.hpp"
#include "Assets/Vendor/WrenLib/Data/Duration.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"

namespace com::quillbeam::WrenLib::Concurrent {

class ITimeContext {
 public:
  virtual ~ITimeContext() = default;
  virtual Data::Duration passedSinceStartup() const = 0;
  // Runs act once `duration` has passed on this clock. `name` is for diagnostics only.
  virtual std::shared_ptr<Coroutine> after(Data::Duration duration, Act<> act,
                                           Functional::Option<std::string> name = Functional::None{}) = 0;
};

}  // namespace com::quillbeam::WrenLib::Concurrent
