#pragma once

// Floats from `from` to `to` (inclusive) by `step`, by repeated single-precision addition.
// A step of zero or less with from <= to never ends; callers pass a positive step.

#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>

#include "Assets/Vendor/WrenLib/Data/RangeEnumerator.hpp"

namespace com::quillbeam::WrenLib::Data {

class EnumerableFRange final {
 public:
  /// Walks from, from + step, ... while the value is <= to. Only forward: a new walk starts
  /// from GetEnumerator.
  struct Enumerator {
    float current = 0.0f;
    float to = 0.0f;
    float step = 0.0f;
    bool started = false;
    float Current = 0.0f;

    bool MoveNext() {
      if (started) current += step;
      started = true;
      Current = current;
      return current <= to;
    }
    [[noreturn]] void Reset() {
      throw std::logic_error("EnumerableFRange enumerator does not support Reset");
    }
    void Dispose() {}
  };

  constexpr EnumerableFRange() = default;
  constexpr EnumerableFRange(float from, float to, float step) : _from(from), _to(to), _step(step) {}

  constexpr float from() const { return _from; }
  constexpr float to() const { return _to; }
  constexpr float step() const { return _step; }

  Enumerator GetEnumerator() const { return Enumerator{_from, _to, _step, false, _from}; }
  EnumeratorIterator<Enumerator> begin() const { return EnumeratorIterator(GetEnumerator()); }
  std::default_sentinel_t end() const { return {}; }

  friend constexpr bool operator==(const EnumerableFRange&, const EnumerableFRange&) = default;
  std::int32_t hashCode() const;

 private:
  float _from = 0.0f;
  float _to = 0.0f;
  float _step = 0.0f;
};

/// "(0 to 1 by 0.25)".
std::string toString(const EnumerableFRange& r);
std::ostream& operator<<(std::ostream& os, const EnumerableFRange& r);

}  // namespace com::quillbeam::WrenLib::Data
