#pragma once
// Seq<T>: a lazy sequence that can be returned across interfaces.
//
// A Seq is a shared factory of walks. Each walk (each begin()) starts afresh from the sources and
// re-runs the callbacks; nothing is computed before the first element is asked for and nothing
// is cached between walks. A walk is released when its last iterator goes away (also when a
// callback throws), and a walk cannot be restarted in place: ask begin() again instead.
//
// Made from a range with `Seq<T>::from`: an lvalue source is referred to (like a view; it must
// outlive the sequence), an rvalue source is moved into the sequence and shared by its copies.

#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>

namespace com::quillbeam::WrenLib::Collection {

template <class T>
class Seq {
 public:
  using value_type = T;
  // One walk: answers the next element, or nothing once the walk has ended.
  using Cursor = std::function<std::optional<T>()>;
  using Start = std::function<Cursor()>;

  class iterator {
   public:
    using iterator_concept = std::input_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using reference = const T&;

    iterator() = default;
    const T& operator*() const { return *fetch(); }
    const T* operator->() const { return &*fetch(); }
    iterator& operator++() {
      fetch();
      state_->fetched = false;
      return *this;
    }
    void operator++(int) { ++*this; }
    friend bool operator==(const iterator& it, std::default_sentinel_t) {
      return !it.state_ || !it.fetch().has_value();
    }

   private:
    friend class Seq;
    // An element is pulled from the walk only when it is looked at, so a walk is never asked for
    // more elements than its user reads.
    struct State {
      Cursor next;
      std::optional<T> current;
      bool fetched = false;
    };
    explicit iterator(Cursor c) : state_(std::make_shared<State>(State{std::move(c), std::nullopt, false})) {}
    const std::optional<T>& fetch() const {
      if (!state_->fetched) {
        state_->current = state_->next();
        state_->fetched = true;
      }
      return state_->current;
    }
    std::shared_ptr<State> state_;
  };

  // The empty sequence.
  Seq() : start_(std::make_shared<const Start>([] { return Cursor([] { return std::optional<T>(); }); })) {}
  explicit Seq(Start start) : start_(std::make_shared<const Start>(std::move(start))) {}

  iterator begin() const { return iterator((*start_)()); }
  std::default_sentinel_t end() const { return {}; }

  // A sequence over the elements of `source` (see the header comment for how it is held).
  template <std::ranges::input_range R>
  requires std::convertible_to<std::ranges::range_reference_t<R>, T>
  static Seq from(R&& source) {
    if constexpr (std::is_lvalue_reference_v<R>) {
      auto* src = &source;
      return Seq([src] { return walk(*src); });
    } else {
      auto owned = std::make_shared<std::remove_cvref_t<R>>(std::move(source));
      return Seq([owned] { return walk(*owned); });
    }
  }

  // Identity: a copy of a sequence is the same sequence.
  friend bool operator==(const Seq& a, const Seq& b) { return a.start_ == b.start_; }

 private:
  template <class R>
  static Cursor walk(R& r) {
    auto it = std::ranges::begin(r);
    auto end = std::ranges::end(r);
    return [it, end]() mutable -> std::optional<T> {
      if (it == end) return std::nullopt;
      std::optional<T> v(std::in_place, *it);
      ++it;
      return v;
    };
  }

  std::shared_ptr<const Start> start_;
};

}  // namespace com::quillbeam::WrenLib::Collection
