// TrackedDisposable: one entry of a tracker: the disposable and where it was tracked from. The place is
// kept as the caller's CallerInfo (no texts made until asked for), or as the texts a caller gave.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>

#include "Assets/Vendor/WrenLib/Functional/CallerInfo.hpp"
#include "Assets/Vendor/WrenLib/Functional/IDisposable.hpp"
#include "Assets/Vendor/WrenLib/Functional/IStr.hpp"
#include "Assets/Vendor/WrenLib/Functional/Record.hpp"

namespace com::quillbeam::WrenLib::Functional {

struct TrackedDisposable : IStr {
  std::shared_ptr<IDisposable> disposable;

  TrackedDisposable(std::shared_ptr<IDisposable> disposable, const CallerInfo& caller)
      : disposable(std::move(disposable)), caller_(caller) {}
  TrackedDisposable(std::shared_ptr<IDisposable> disposable, std::string callerMemberName,
                    std::string callerFilePath, std::int32_t callerLineNumber)
      : disposable(std::move(disposable)),
        caller_(Given{std::move(callerMemberName), std::move(callerFilePath), callerLineNumber}) {}
  TrackedDisposable(const TrackedDisposable&) = default;
  TrackedDisposable(TrackedDisposable&&) = default;
  TrackedDisposable& operator=(const TrackedDisposable&) = default;
  TrackedDisposable& operator=(TrackedDisposable&&) = default;
  ~TrackedDisposable() = default;

  std::string callerMemberName() const {
    if (const auto* c = std::get_if<CallerInfo>(&caller_)) return c->memberName();
    return std::get<Given>(caller_).member;
  }
  std::string callerFilePath() const {
    if (const auto* c = std::get_if<CallerInfo>(&caller_)) return c->filePath();
    return std::get<Given>(caller_).file;
  }
  std::int32_t callerLineNumber() const {
    if (const auto* c = std::get_if<CallerInfo>(&caller_)) return c->lineNumber();
    return std::get<Given>(caller_).line;
  }

  // "refresh @ a/b.src:12".
  std::string asString() const override {
    return fmt::format("{0} @ {1}:{2}", callerMemberName(), callerFilePath(), callerLineNumber());
  }

  // A record of its four values (what the caller texts read as, however they are kept).
  static constexpr std::string_view recordTypeName = "TrackedDisposable";
  static constexpr std::string_view recordFieldList =
      "disposable, callerMemberName, callerFilePath, callerLineNumber";
  auto recordFields() const {
    return std::make_tuple(disposable, callerMemberName(), callerFilePath(), callerLineNumber());
  }
  friend bool operator==(const TrackedDisposable& a, const TrackedDisposable& b) {
    return recordEquals(a, b);
  }
  friend std::string toString(const TrackedDisposable& t) { return recordToString(t); }
  friend std::int32_t hashCode(const TrackedDisposable& t) { return recordHash(t); }
  friend std::ostream& operator<<(std::ostream& out, const TrackedDisposable& t) {
    return out << recordToString(t);
  }

 private:
  struct Given {
    std::string member;
    std::string file;
    std::int32_t line = 0;
  };
  std::variant<CallerInfo, Given> caller_;
};

}  // namespace com::quillbeam::WrenLib::Functional
