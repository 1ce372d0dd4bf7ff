#pragma once
// IDictionaryExts: helpers over dictionaries (std::unordered_map, std::map and the like): look-ups
// as Options, checked look-up with a descriptive error, and chaining insertions.

#include <concepts>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include <fmt/format.h>

#include "Assets/Vendor/WrenLib/Collection/SequenceText.hpp"
#include "Assets/Vendor/WrenLib/Functional/Option.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace com::quillbeam::WrenLib::Extensions::IDictionaryExts {

using Functional::Option;

namespace detail {
template <class D, class K, class V>
void addOrThrow(D& dict, K&& key, V&& value) {
  auto [it, added] = dict.try_emplace(std::forward<K>(key), std::forward<V>(value));
  if (!added)
    throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                Functional::text(it->first));
}
}  // namespace detail

template <class D>
Option<typename D::mapped_type> get(const D& dict, const typename D::key_type& key) {
  const auto it = dict.find(key);
  if (it == dict.end()) return {};
  return Option<typename D::mapped_type>(it->second);
}

template <class D>
typename D::mapped_type getOrElse(const D& dict, const typename D::key_type& key,
                                  const typename D::mapped_type& orElse) {
  const auto it = dict.find(key);
  return it == dict.end() ? orElse : it->second;
}

// The stored value; when missing, `ifNotFound` (of no arguments, or of the key) is called once and
// its result stored under `key` and answered.
template <class D, class IfNotFound>
typename D::mapped_type& getOrUpdate(D& dict, const typename D::key_type& key, IfNotFound&& ifNotFound) {
  auto it = dict.find(key);
  if (it != dict.end()) return it->second;
  if constexpr (std::invocable<IfNotFound&, const typename D::key_type&>) {
    return dict.emplace(key, ifNotFound(key)).first->second;
  } else {
    return dict.emplace(key, ifNotFound()).first->second;
  }
}

// The stored value; a missing key throws std::out_of_range "Cannot find <key> in <dictionary>".
template <class D>
const typename D::mapped_type& a(const D& dict, const typename D::key_type& key) {
  const auto it = dict.find(key);
  if (it == dict.end())
    throw std::out_of_range(
        fmt::format("Cannot find {0} in {1}", Functional::text(key), AnyExts::asDebugString(dict)));
  return it->second;
}

template <class D>
bool isEmpty(const D& dict) {
  return dict.empty();
}

// Adds the entry and returns the dictionary; a key already present throws std::invalid_argument.
template <class D>
D& addAnd(D& dict, typename D::key_type key, typename D::mapped_type value) {
  detail::addOrThrow(dict, std::move(key), std::move(value));
  return dict;
}
template <class D, class P>
requires requires(const P& p) {
  p.first;
  p.second;
}
D& addAnd(D& dict, const P& pair) {
  detail::addOrThrow(dict, pair.first, pair.second);
  return dict;
}

// Adds the entry only when the value is present.
template <class D>
D& addOptAnd(D& dict, typename D::key_type key, const Option<typename D::mapped_type>& value) {
  if (value.isSome()) detail::addOrThrow(dict, std::move(key), value.unsafeGetValue());
  return dict;
}

// Adds the pairs in order; a repeated key throws at that pair and the pairs before it stay.
template <class D, std::ranges::input_range R>
D& addAll(D& dict, const R& pairs) {
  for (const auto& p : pairs) detail::addOrThrow(dict, p.first, p.second);
  return dict;
}

}  // namespace com::quillbeam::WrenLib::Extensions::IDictionaryExts
