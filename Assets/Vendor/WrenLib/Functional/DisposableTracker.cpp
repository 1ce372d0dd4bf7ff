#include "Assets/Vendor/WrenLib/Functional/DisposableTracker.hpp"

#include <stdexcept>
#include <utility>

namespace com::quillbeam::WrenLib::Functional {

std::string callerMemberName(const std::source_location& location) {
  std::string_view name = location.function_name();
  // "ret ns::Type::member<T>(args)::<lambda()>" -> "member".
  name = name.substr(0, name.find('('));
  if (!name.empty() && name.back() == '>') {
    int depth = 0;
    for (std::size_t i = name.size(); i-- > 0;) {
      if (name[i] == '>') ++depth;
      if (name[i] == '<' && --depth == 0) {
        name = name.substr(0, i);
        break;
      }
    }
  }
  const auto cut = name.find_last_of(": ");
  if (cut != std::string_view::npos) name = name.substr(cut + 1);
  return std::string(name);
}

namespace {
const char* const kModifiedDuringWalk = "Collection was modified; enumeration operation may not execute.";
}

void DisposableTracker::trackImpl(std::shared_ptr<IDisposable> a, std::string callerMemberName,
                                  std::string callerFilePath, std::int32_t callerLineNumber) {
  if (!a) throw std::invalid_argument("Value cannot be null. (Parameter 'a')");
  list_.emplace_back(std::move(a), std::move(callerMemberName), std::move(callerFilePath), callerLineNumber);
  ++version_;
}

void DisposableTracker::Dispose() {
  const auto version = version_;
  for (std::size_t i = 0; i < list_.size(); ++i) {
    // A copy: the disposal may grow the list and move its storage.
    const auto disposable = list_[i].disposable;
    disposable->Dispose();
    if (version_ != version) throw std::logic_error(kModifiedDuringWalk);
  }
  list_.clear();
  list_.shrink_to_fit();
  ++version_;
}

NeverDisposeDisposableTracker& NeverDisposeDisposableTracker::instance() {
  static auto* tracker = new NeverDisposeDisposableTracker();  // lives, with all it holds, to the end
  return *tracker;
}

void NeverDisposeDisposableTracker::trackImpl(std::shared_ptr<IDisposable> a, std::string callerMemberName,
                                              std::string callerFilePath, std::int32_t callerLineNumber) {
  if (!a) throw std::invalid_argument("Value cannot be null. (Parameter 'a')");
  list_.emplace_back(std::move(a), std::move(callerMemberName), std::move(callerFilePath), callerLineNumber);
}

NoOpDisposableTracker& NoOpDisposableTracker::instance() {
  static auto* tracker = new NoOpDisposableTracker();
  return *tracker;
}

}  // namespace com::quillbeam::WrenLib::Functional
