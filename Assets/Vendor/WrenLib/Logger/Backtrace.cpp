#include "Assets/Vendor/WrenLib/Logger/Backtrace.hpp"

#include <cxxabi.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>

#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"

namespace com::quillbeam::WrenLib::Logger {

namespace {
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

// "binary(mangled+0x12) [0x...]" as the demangled function when the symbol has one, else the line.
std::string frameText(const char* symbol) {
  std::string line = symbol;
  const auto open = line.find('(');
  const auto plus = line.find('+', open == std::string::npos ? 0 : open);
  if (open == std::string::npos || plus == std::string::npos || plus <= open + 1) return line;
  const std::string mangled = line.substr(open + 1, plus - open - 1);
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                             std::free);
  return status == 0 && out ? std::string(out.get()) : mangled;
}

// The current stack without the `skip` innermost frames. Frames carry no file or line: the platform's
// symbol table gives only function names.
std::vector<BacktraceElem> captureStack(int skip) {
  std::array<void*, 64> frames{};
  const int n = ::backtrace(frames.data(), static_cast<int>(frames.size()));
  std::unique_ptr<char*, void (*)(void*)> symbols(::backtrace_symbols(frames.data(), n), std::free);
  std::vector<BacktraceElem> out;
  if (!symbols) return out;
  for (int i = skip; i < n; ++i)
    out.push_back(BacktraceElem{frameText(symbols.get()[i]), Functional::None{}});
  return out;
}
}  // namespace

Functional::Option<Backtrace> Backtrace::of(std::vector<BacktraceElem> elements) {
  if (elements.empty()) return Functional::None{};
  return Functional::Option<Backtrace>(
      Backtrace{Collection::NonEmpty<std::vector<BacktraceElem>>::unsafeNew(std::move(elements))});
}

Functional::Option<Backtrace> Backtrace::parseStageBacktrace(const std::string& backtrace) {
  std::vector<BacktraceElem> elements;
  std::size_t start = 0;
  while (start <= backtrace.size()) {
    auto end = backtrace.find('\n', start);
    if (end == std::string::npos) end = backtrace.size();
    const std::string piece = trim(backtrace.substr(start, end - start));
    if (!piece.empty()) elements.push_back(BacktraceElem::parseStageBacktraceLine(piece));
    start = end + 1;
  }
  return of(std::move(elements));
}

Functional::Option<Backtrace> Backtrace::generateFromHere(int skipFrames) {
  // This function's own frame and captureStack's.
  return of(captureStack(2 + (skipFrames > 0 ? skipFrames : 0)));
}

Functional::Option<Backtrace> Backtrace::fromException(const std::exception& e) {
  if (const auto* w = dynamic_cast<const WithBacktrace*>(&e)) return w->backtrace();
  return Functional::None{};
}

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

std::int32_t hashCode(const Backtrace& b) {
  std::uint32_t h = 0;
  for (const auto& e : b.elements) h = h * 397u ^ static_cast<std::uint32_t>(hashCode(e));
  return static_cast<std::int32_t>(h);
}

WithBacktrace::WithBacktrace() : backtrace_(Backtrace::of(captureStack(2))) {}

}  // namespace com::quillbeam::WrenLib::Logger
