/*
 * Builds log entries, copies them under a new message, and gives them their text, equality and
 * hash. The named factories end in the one constructor, which moves its arguments into the fields.
 * toString joins message, context, tags, extras and backtrace in that order, and contextText
 * decides by the calling thread how much of the context object may be read. Equality and hashCode
 * go over the same six fields, so a field added to one belongs in the other, or equal entries
 * could hash apart.
 */
#include "Assets/Vendor/WrenLib/Logger/LogEntry.hpp"

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Concurrent/OnMainThread.hpp"
#include "Assets/Vendor/WrenLib/Functional/DefaultEq.hpp"
#include "Assets/Vendor/WrenLib/Functional/TypeName.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace com::quillbeam::WrenLib::Logger {

namespace {
void appendPairs(std::string& out, const char* name, const LogEntry::Tags& pairs) {
  if (pairs.empty()) return;
  out += "\n";
  out += name;
  out += "=[\n  ";
  bool first = true;
  for (const auto& p : pairs) {
    // The separator goes before each pair but the first, so no comma trails the last one.
    if (!first) out += ",\n  ";
    first = false;
    out += toString(p);
  }
  out += "\n]";
}

std::uint32_t pairsHash(const LogEntry::Tags& pairs) {
  return static_cast<std::uint32_t>(Functional::defaultHash(pairs));
}
}  // namespace

LogEntry::LogEntry(std::string message, Tags tags, Tags extras, bool reportToErrorTracking,
                   Functional::Option<Backtrace> backtrace, Context context)
    : message(std::move(message)),
      tags(std::move(tags)),
      extras(std::move(extras)),
      context(std::move(context)),
      backtrace(std::move(backtrace)),
      reportToErrorTracking(reportToErrorTracking) {}

LogEntry::Context LogEntry::contextOf(const engine::Object& object) {
  // The handle is made from a non-const reference, hence the cast; the object itself is not
  // changed here.
  engine::Handle<engine::Object> h(const_cast<engine::Object&>(object));
  // Liveness is tested at this moment only. An object destroyed later leaves the context present,
  // and the entry's text then shows "(ctx=null)".
  return h.alive() ? Context(h) : Context();
}

LogEntry LogEntry::simple(std::string message, bool reportToErrorTracking,
                          Functional::Option<Backtrace> backtrace, Context context) {
  return LogEntry(std::move(message), {}, {}, reportToErrorTracking, std::move(backtrace),
                  std::move(context));
}
LogEntry LogEntry::tags_(std::string message, Tags tags, bool reportToErrorTracking,
                         Functional::Option<Backtrace> backtrace, Context context) {
  return LogEntry(std::move(message), std::move(tags), {}, reportToErrorTracking, std::move(backtrace),
                  std::move(context));
}
LogEntry LogEntry::extras_(std::string message, Tags extras, bool reportToErrorTracking,
                           Functional::Option<Backtrace> backtrace, Context context) {
  return LogEntry(std::move(message), {}, std::move(extras), reportToErrorTracking, std::move(backtrace),
                  std::move(context));
}
LogEntry LogEntry::fromException(const std::string& message, const std::exception& ex,
                                 bool reportToErrorTracking, Context context) {
  return simple(fmt::format("{0}: {1}", message, ex.what()), reportToErrorTracking,
                Backtrace::fromException(ex), std::move(context));
}
LogEntry LogEntry::fromException(const std::string& message, const std::exception_ptr& ex,
                                 bool reportToErrorTracking, Context context) {
  // A null pointer still gives a text: "load failed" becomes "load failed: unknown exception".
  return simple(fmt::format("{0}: {1}", message, exceptionMessage(ex)), reportToErrorTracking,
                Backtrace::fromException(ex), std::move(context));
}

LogEntry LogEntry::withMessage(std::string newMessage) const {
  // Works on a full copy, because LogBase::log hands the copy to its sink and afterwards publishes
  // the original with its own message.
  LogEntry e = *this;
  e.message = std::move(newMessage);
  return e;
}

std::string toString(const LogEntry& e) {
  std::string out = e.message;
  if (e.context.isSome()) out += fmt::format(" (ctx={0})", contextText(e.context.unsafeGetValue()));
  appendPairs(out, "tags", e.tags);
  appendPairs(out, "extras", e.extras);
  if (e.backtrace.isSome()) out += "\n" + toString(e.backtrace.get());
  return out;
}

bool operator==(const LogEntry& a, const LogEntry& b) {
  return a.message == b.message && Functional::defaultEquals(a.tags, b.tags) &&
         Functional::defaultEquals(a.extras, b.extras) && a.context == b.context &&
         a.backtrace == b.backtrace && a.reportToErrorTracking == b.reportToErrorTracking;
}

std::int32_t hashCode(const LogEntry& e) {
  // Unsigned arithmetic lets the products wrap, where signed overflow would be undefined. The
  // product is taken before the xor: with h = 2 and a next hash of 5, 794 ^ 5 gives 799. The order
  // of the steps is part of the result.
  std::uint32_t h = static_cast<std::uint32_t>(Functional::defaultHash(e.message));
  h = h * 397u ^ pairsHash(e.tags);
  h = h * 397u ^ pairsHash(e.extras);
  h = h * 397u ^ static_cast<std::uint32_t>(hashCode(e.context));
  // A missing backtrace counts as 0, so the step is still taken.
  h = h * 397u ^ static_cast<std::uint32_t>(e.backtrace.isSome() ? hashCode(e.backtrace.get()) : 0);
  h = h * 397u ^ (e.reportToErrorTracking ? 1u : 0u);
  return static_cast<std::int32_t>(h);
}

std::string contextText(const engine::Handle<engine::Object>& context) {
  // This test must come before get(), since only the slot number may be used off the main thread.
  if (!Concurrent::OnMainThread::isMainThread()) return fmt::format("(object #{0})", context.slot());
  const engine::Object* o = context.get();
  if (!o) return "null";
  return fmt::format("{0} ({1})", o->name(), Functional::runtimeTypeName(typeid(*o)));
}

std::string exceptionMessage(const std::exception_ptr& ex) {
  // Rethrowing a null exception_ptr is undefined, so it is answered first.
  if (!ex) return "unknown exception";
  try {
    std::rethrow_exception(ex);
  } catch (const std::exception& e) {
    // what() is copied into the returned string while the exception is still held.
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace com::quillbeam::WrenLib::Logger
