// ParamMap: the parameter map of an analytics event. Entries keep the order in which they were added,
// because the analytics services receive them in that order; a key may be added once only.
//
// Maps are shared by reference (std::shared_ptr) between the records and the loggers that read them;
// there is deliberately no content equality, so two records compare their maps by identity.
#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace com::quillbeam::WrenGame::Analytics {

template <class V>
class ParamMapOf {
 public:
  using Entry = std::pair<std::string, V>;
  using value_type = Entry;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  ParamMapOf() = default;
  ParamMapOf(std::initializer_list<Entry> entries) {
    for (const auto& e : entries) add(e.first, e.second);
  }

  // Appends the entry; a key that is already present throws std::invalid_argument and changes nothing.
  void add(std::string key, V value) {
    if (containsKey(key))
      throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
    entries_.emplace_back(std::move(key), std::move(value));
  }
  // Appends the entry only when the value is present.
  void addOpt(std::string key, const WrenLib::Functional::Option<V>& value) {
    if (value.isSome()) add(std::move(key), value.unsafeGetValue());
  }

  bool containsKey(std::string_view key) const {
    for (const auto& e : entries_)
      if (e.first == key) return true;
    return false;
  }
  WrenLib::Functional::Option<V> get(std::string_view key) const {
    for (const auto& e : entries_)
      if (e.first == key) return WrenLib::Functional::Option<V>(e.second);
    return {};
  }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const std::vector<Entry>& entries() const { return entries_; }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

 private:
  // Maps hold a handful of entries, so a linear search beats hashing here.
  std::vector<Entry> entries_;
};

// The text-to-text map that the publisher's loggers take.
using ParamMap = ParamMapOf<std::string>;

// "[k, v],[k, v]": the entries as the loggers' debug lines show them.
inline std::string debugEntries(const ParamMap& map) {
  std::string out;
  bool first = true;
  for (const auto& [k, v] : map) {
    if (!first) out += ",";
    first = false;
    out += "[" + k + ", " + v + "]";
  }
  return out;
}

}  // namespace com::quillbeam::WrenGame::Analytics
