// TrackedDisposable: one entry of a tracker: the disposable and where it was tracked from.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Assets/Vendor/WrenLib/Functional/IDisposable.hpp"
#include "Assets/Vendor/WrenLib/Functional/IStr.hpp"
#include "Assets/Vendor/WrenLib/Functional/Record.hpp"

namespace com::quillbeam::WrenLib::Functional {

struct TrackedDisposable : IStr {
  std::shared_ptr<IDisposable> disposable;
  std::string callerMemberName;
  std::string callerFilePath;
  std::int32_t callerLineNumber = 0;

  TrackedDisposable(std::shared_ptr<IDisposable> disposable, std::string callerMemberName,
                    std::string callerFilePath, std::int32_t callerLineNumber)
      : disposable(std::move(disposable)),
        callerMemberName(std::move(callerMemberName)),
        callerFilePath(std::move(callerFilePath)),
        callerLineNumber(callerLineNumber) {}
  TrackedDisposable(const TrackedDisposable&) = default;
  TrackedDisposable(TrackedDisposable&&) = default;
  TrackedDisposable& operator=(const TrackedDisposable&) = default;
  TrackedDisposable& operator=(TrackedDisposable&&) = default;
  ~TrackedDisposable() = default;

  // "refresh @ a/b.src:12".
  std::string asString() const override {
    return fmt::format("{0} @ {1}:{2}", callerMemberName, callerFilePath, callerLineNumber);
  }

  WREN_RECORD(TrackedDisposable, disposable, callerMemberName, callerFilePath, callerLineNumber)
};

}  // namespace com::quillbeam::WrenLib::Functional
