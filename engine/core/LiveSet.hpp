#pragma once
// The live enabled objects of one type in one engine (cameras, renderers, canvases...), in the order they
// joined. The engine owns one set per type (`Engine::live<T>()`); a component joins in onEnable and leaves in
// onDisable.
//
// Members are held by handle: a member destroyed without leaving reads as absent and is dropped on the next
// walk. Walks are safe while members join or leave: a member that leaves during a walk is skipped, one that
// joins is visited from the next walk on. Positions freed by leaving members are compacted away between
// walks.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.hpp"

namespace engine {

class LiveSetBase {
 public:
  virtual ~LiveSetBase() = default;
};

template <class T>
class LiveSet final : public LiveSetBase {
  static_assert(std::is_base_of_v<Object, T>, "members are engine objects");

 public:
  // Adds `x` at the end; false when it is a member already.
  bool add(T& x) {
    const Handle<T> h(x);
    if (h.empty()) return false;
    if (!index_.emplace(key(h), entries_.size()).second) return false;
    entries_.push_back(h);
    ++count_;
    return true;
  }
  // Removes `x`; false when it was not a member.
  bool remove(const T& x) {
    auto it = index_.find(key(x));
    if (it == index_.end()) return false;
    vacate(it->second);
    compactIfIdle();
    return true;
  }
  bool contains(const T& x) const { return index_.count(key(x)) != 0; }
  // Members that joined and did not leave (some may have been destroyed since).
  std::size_t size() const { return count_; }

  // Calls f(T&) on each live member present when the walk starts, in joining order.
  template <class F>
  void forEach(F&& f) {
    ++walking_;
    struct Leave {
      LiveSet& s;
      ~Leave() {
        --s.walking_;
        s.compactIfIdle();
      }
    } leave{*this};
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
      if (entries_[i].empty()) continue;
      T* t = entries_[i].get();
      if (t == nullptr) {
        vacate(i);
        continue;
      }
      f(*t);
    }
  }
  // The live members, in joining order: a copy, for callers that sort or keep them for the call.
  std::vector<T*> members() {
    std::vector<T*> out;
    out.reserve(count_);
    forEach([&](T& t) { out.push_back(&t); });
    return out;
  }

 private:
  static std::uint64_t key(const Handle<T>& h) { return (std::uint64_t{h.slot()} << 32) | h.generation(); }
  static std::uint64_t key(const T& x) {
    const Object& o = static_cast<const Object&>(x);
    return (std::uint64_t{o.registrySlot()} << 32) | o.registryGeneration();
  }
  void vacate(std::size_t i) {
    index_.erase(key(entries_[i]));
    entries_[i].reset();
    --count_;
  }
  // Drops vacated positions once they are at least half the list, outside walks.
  void compactIfIdle() {
    if (walking_ > 0 || entries_.size() < 16 || count_ * 2 > entries_.size()) return;
    std::size_t w = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].empty()) continue;
      index_[key(entries_[i])] = w;
      entries_[w++] = entries_[i];
    }
    entries_.resize(w);
  }

  std::vector<Handle<T>> entries_;  // vacated positions are empty handles
  std::unordered_map<std::uint64_t, std::size_t> index_;
  std::size_t count_ = 0;
  int walking_ = 0;
};

}  // namespace engine
