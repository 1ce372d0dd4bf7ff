// FrameTimingScope: closes the innermost scope of a timing when disposed (or, if nobody disposed it, when
// it goes out of scope). ProfiledScope: marks a stretch of work for a profiler; does nothing here.
#pragma once

#include <string_view>

namespace com::quillbeam::WrenLib::Components {

class ITiming;

class FrameTimingScope {
 public:
  // Opens `name` on the timing.
  FrameTimingScope(std::string_view name, ITiming& timing);
  FrameTimingScope(FrameTimingScope&& other) noexcept : timing(other.timing) { other.timing = nullptr; }
  FrameTimingScope(const FrameTimingScope&) = delete;
  FrameTimingScope& operator=(const FrameTimingScope&) = delete;
  FrameTimingScope& operator=(FrameTimingScope&&) = delete;
  ~FrameTimingScope();

  // closeScope on the timing (once).
  void Dispose();

 private:
  ITiming* timing;
};

class ProfiledScope {
 public:
  explicit ProfiledScope(std::string_view name) { (void)name; }
  void Dispose() {}
};

}  // namespace com::quillbeam::WrenLib::Components
