#pragma once
// What the debug texts need to know about a value: whether it is a text, a sequence, or absent,
// and the type name a sequence prints before its elements.
// Kept with the collections, beside SequenceText.

#include <deque>
#include <list>
#include <map>
#include <memory>
#include <ranges>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Assets/Vendor/WrenLib/Functional/TypeName.hpp"

namespace com::quillbeam::WrenLib::Extensions::detail {

template <class T>
concept Text = std::is_convertible_v<const T&, std::string_view> && !std::is_same_v<T, std::nullptr_t>;

// A sequence for the debug texts: anything walkable that is not a text.
template <class T>
concept Sequence = std::ranges::input_range<const T> && !Text<T>;

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// The common names of the standard containers, as the rest of the library calls them.
template <class T>
struct ContainerName {
  static constexpr std::string_view value = {};
};
template <class... A>
struct ContainerName<std::vector<A...>> {
  static constexpr std::string_view value = "List";
};
template <class... A>
struct ContainerName<std::deque<A...>> {
  static constexpr std::string_view value = "Deque";
};
template <class... A>
struct ContainerName<std::list<A...>> {
  static constexpr std::string_view value = "LinkedList";
};
template <class... A>
struct ContainerName<std::unordered_map<A...>> {
  static constexpr std::string_view value = "Dictionary";
};
template <class... A>
struct ContainerName<std::unordered_set<A...>> {
  static constexpr std::string_view value = "HashSet";
};
template <class... A>
struct ContainerName<std::map<A...>> {
  static constexpr std::string_view value = "SortedDictionary";
};
template <class... A>
struct ContainerName<std::set<A...>> {
  static constexpr std::string_view value = "SortedSet";
};

// The short name of a sequence type: the standard containers by their common names, any other
// type by its simple name without template arguments ("ImmutableList"). The full name is the
// qualified C++ name with its template arguments.
template <class T>
std::string sequenceTypeName(bool fullClasses) {
  using U = std::remove_cvref_t<T>;
  if (fullClasses) return Functional::typeFullName<U>();
  if constexpr (!ContainerName<U>::value.empty()) {
    return std::string(ContainerName<U>::value);
  } else {
    std::string name = Functional::typeName<U>();
    if (const auto lt = name.find('<'); lt != std::string::npos) name.resize(lt);
    return name;
  }
}

}  // namespace com::quillbeam::WrenLib::Extensions::detail
