#pragma once
// Listeners registered with an id that removes them again, called in the order they were added.
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

template <class F>
class ListenerList {
 public:
  int add(F f) {
    const int id = next_++;
    items_.emplace_back(id, std::move(f));
    return id;
  }
  void remove(int id) {
    std::erase_if(items_, [id](const auto& item) { return item.first == id; });
  }
  std::size_t size() const { return items_.size(); }
  F& at(std::size_t i) { return items_[i].second; }
  // Calls each one; by index, so that a listener may add others (called in the same round) or remove itself.
  template <class... A>
  void call(A&... args) {
    for (std::size_t i = 0; i < items_.size(); ++i) items_[i].second(args...);
  }

 private:
  std::vector<std::pair<int, F>> items_;
  int next_ = 1;
};

}  // namespace engine
