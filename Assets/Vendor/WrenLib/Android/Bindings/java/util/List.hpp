#pragma once
// java.util.List, also a sequence of its elements' raw handles: one pass only. The first step of the
// pass asks for `iterator` once; each step asks hasNext and then takes next. A second pass is a
// std::logic_error.
//
//   for (const auto& element : list) ...

#include <cstddef>
#include <iterator>
#include <memory>

#include "Assets/Vendor/WrenLib/Android/Bindings/Binding.hpp"
#include "Assets/Vendor/WrenLib/Android/Bindings/java/util/Iterator.hpp"

namespace com::quillbeam::WrenLib::Android::Bindings::java::util {

class List : public Binding {
 public:
  using Binding::Binding;

  std::shared_ptr<Iterator> iterator() const;

  class Enumerator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = std::shared_ptr<::engine::java::JavaObject>;
    using difference_type = std::ptrdiff_t;
    using pointer = const value_type*;
    using reference = const value_type&;

    Enumerator() = default;  // the end
    reference operator*() const { return current_; }
    Enumerator& operator++() {
      step();
      return *this;
    }
    void operator++(int) { step(); }
    friend bool operator==(const Enumerator& a, const Enumerator& b) { return a.it_ == b.it_; }

   private:
    friend class List;
    explicit Enumerator(std::shared_ptr<Iterator> it) : it_(std::move(it)) { step(); }
    void step();
    std::shared_ptr<Iterator> it_;
    value_type current_;
  };

  Enumerator begin() const;
  Enumerator end() const { return Enumerator(); }

 private:
  mutable bool enumerated_ = false;
};

}  // namespace com::quillbeam::WrenLib::Android::Bindings::java::util
