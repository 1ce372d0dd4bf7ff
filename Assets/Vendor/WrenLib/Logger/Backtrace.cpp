/*
 * Builds a Backtrace from three sources: the running stack, an engine's backtrace text, or an
 * exception that stored one when it was made. Captured frames and parsed lines first become a list
 * of BacktraceElem, and that list goes through Backtrace::of, which turns an empty one into None.
 * The exception path captures nothing new; it hands back a copy of what the WithBacktrace
 * constructor kept.
 */
#include "Assets/Vendor/WrenLib/Logger/Backtrace.hpp"

#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"
#include "engine/log/StackTrace.hpp"

namespace com::quillbeam::WrenLib::Logger {

namespace {
// Text of nothing but whitespace gives an empty string, because b stops at e. The set includes
// '\r', so Windows line ends leave nothing behind.
std::string trim(const std::string& s) {
  const auto isSpace = [](char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
  };
  std::size_t b = 0;
  std::size_t e = s.size();
  while (b < e && isSpace(s[b])) ++b;
  while (e > b && isSpace(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// The current stack without the `skip` innermost frames (besides this function's own). Files and lines
// come from the debug information, where the build has it.
[[gnu::noinline]] std::vector<BacktraceElem> captureStack(int skip) {
  std::vector<BacktraceElem> out;
  // The extra 1 drops captureStack's own frame; that count holds only while the function is a real
  // frame, hence the noinline.
  for (engine::StackFrame& f : engine::captureStack(static_cast<std::size_t>(skip) + 1)) {
    Functional::Option<BacktraceElem::FileInfo> file;
    if (!f.file.empty())
      file = Functional::Option<BacktraceElem::FileInfo>(
          BacktraceElem::FileInfo{std::move(f.file), static_cast<std::int32_t>(f.line)});
    std::string method = f.function.empty() ? engine::toString(f) : std::move(f.function);
    out.push_back(BacktraceElem{std::move(method), std::move(file)});
  }
  return out;
}
}  // namespace

// Keeps the never-empty rule: the check must stand before unsafeNew.
Functional::Option<Backtrace> Backtrace::of(std::vector<BacktraceElem> elements) {
  if (elements.empty()) return Functional::None{};
  return Functional::Option<Backtrace>(
      Backtrace{Collection::NonEmpty<std::vector<BacktraceElem>>::unsafeNew(std::move(elements))});
}

Functional::Option<Backtrace> Backtrace::parseStageBacktrace(const std::string& backtrace) {
  std::vector<BacktraceElem> elements;
  std::size_t start = 0;
  // "a\n\nb" gives the pieces "a", "" and "b"; the last has no '\n', so end becomes 4, start
  // becomes 5 and the loop stops.
  while (start <= backtrace.size()) {
    auto end = backtrace.find('\n', start);
    if (end == std::string::npos) end = backtrace.size();
    const std::string piece = trim(backtrace.substr(start, end - start));
    if (!piece.empty()) elements.push_back(BacktraceElem::parseStageBacktraceLine(piece));
    start = end + 1;
  }
  return of(std::move(elements));
}

// A negative skipFrames counts as 0. With 2, captureStack gets 3 and asks the engine to skip 4.
Functional::Option<Backtrace> Backtrace::generateFromHere(int skipFrames) {
  // Without this function's own frame.
  return of(captureStack(1 + (skipFrames > 0 ? skipFrames : 0)));
}

Functional::Option<Backtrace> Backtrace::fromException(const std::exception& e) {
  // A cast across to a sibling base: it succeeds for an object that derives publicly from both
  // std::exception and WithBacktrace.
  if (const auto* w = dynamic_cast<const WithBacktrace*>(&e)) return w->backtrace();
  return Functional::None{};
}

// Rethrows to get at the object. Null, or a thrown value that is no std::exception, gives None.
Functional::Option<Backtrace> Backtrace::fromException(const std::exception_ptr& e) {
  if (!e) return Functional::None{};
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    return fromException(ex);
  } catch (...) {
    return Functional::None{};
  }
}

std::string toString(const Backtrace& b) {
  std::string out = "Backtrace([\n  ";
  bool first = true;
  for (const auto& e : b.elements) {
    if (!first) out += ",\n  ";
    first = false;
    out += e.asString();
  }
  return out + "\n])";
}

// Depends on frame order: element hashes 1 and 2 give 1 * 397 ^ 2 = 399, the reverse gives 795.
// Unsigned arithmetic lets overflow wrap.
std::int32_t hashCode(const Backtrace& b) {
  std::uint32_t h = 0;
  for (const auto& e : b.elements) h = h * 397u ^ static_cast<std::uint32_t>(hashCode(e));
  return static_cast<std::int32_t>(h);
}

// Without the constructor's own frame.
WithBacktrace::WithBacktrace() : backtrace_(Backtrace::of(captureStack(1))) {}

}  // namespace com::quillbeam::WrenLib::Logger
