/*
 * Keeps a mutex-guarded list of Java calls and renders each one as a line of text. Writers append
 * under the lock; the readers that render or filter work on a copy taken by calls(), so the lock
 * is not held while strings are built or compared.
 */
#include "engine/platform/java/CallLog.hpp"

namespace engine::java {

std::string JavaCall::text() const {
  std::string joined;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (i) joined += ", ";
    joined += args[i];
  }
  switch (kind) {
    case Kind::Construct:
      return "new " + className + "(" + joined + ")";
    case Kind::StaticField:
    case Kind::Field:
      return className + "." + member;
    case Kind::Proxy:
      return "proxy " + className + "." + member + "(" + joined + ")";
    case Kind::Static:
    case Kind::Instance:
      break;
  }
  return className + "." + member + "(" + joined + ")";
}

void CallLog::record(JavaCall call) {
  std::lock_guard lock(mutex_);
  calls_.push_back(std::move(call));
}

std::vector<JavaCall> CallLog::calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

std::vector<std::string> CallLog::texts() const {
  std::vector<std::string> out;
  for (const auto& c : calls()) out.push_back(c.text());
  return out;
}

std::vector<JavaCall> CallLog::callsTo(std::string_view member) const {
  // A dot in the query switches from comparing the bare member to comparing class and member:
  // "onClick" matches that member of whatever class, "a.B.onClick" only the one logged for a.B.
  const bool qualified = member.find('.') != std::string_view::npos;
  std::vector<JavaCall> out;
  for (const auto& c : calls()) {
    if (qualified ? (c.className + "." + c.member) == member : c.member == member) out.push_back(c);
  }
  return out;
}

void CallLog::clear() {
  std::lock_guard lock(mutex_);
  calls_.clear();
}

}  // namespace engine::java
