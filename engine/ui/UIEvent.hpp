#pragma once
// A list of listeners that a UI control calls (a button's onClick, a slider's onValueChanged). Adding returns
// a token; removing takes it. Listeners added or removed while the event runs take effect from the next
// invocation.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  int addListener(Listener f) {
    const int token = next_++;
    listeners_.emplace_back(token, std::move(f));
    return token;
  }
  bool removeListener(int token) {
    auto it =
        std::find_if(listeners_.begin(), listeners_.end(), [&](const auto& p) { return p.first == token; });
    if (it == listeners_.end()) return false;
    listeners_.erase(it);
    return true;
  }
  void removeAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  void invoke(Args... args) const {
    const auto copy = listeners_;
    for (const auto& [token, f] : copy)
      if (f) f(args...);
  }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int next_ = 1;
};

}  // namespace engine
