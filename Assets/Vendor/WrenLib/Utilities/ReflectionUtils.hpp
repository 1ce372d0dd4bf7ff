#pragma once
// Attributes of members, read at run time. C++ keeps no attributes of its own, so a type states them beside
// its editor fields, in one static `markers` function that also names the base whose markers it inherits:
//
//   struct Spinner : Rotator {
//     float degreesPerSecond = 90;
//     float cache = 0;
//     static void markers(Utilities::Markers<Spinner>& m) {
//       m.inherit<Rotator>();                 // Rotator's markers count as inherited ones
//       m.on("cache", NonSerialized{});
//       m.onType(Tooltip{"spins"});          // the type's own markers: the member named ""
//     }
//   };
//
//   auto cache = Utilities::Member::of<Spinner>("cache");
//   ReflectionUtils::hasAttribute<NonSerialized>(cache);   // true
//
// The markers of a member are its own (those its type states for it) and the inherited ones (those its
// bases state for a member of the same name: a redeclared or overridden member). A type that adds no markers
// of its own but inherits some still declares `markers`, with just the `inherit` line, because C++ cannot
// list a type's bases.

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace com::quillbeam::WrenLib::Utilities {

// The base of every marker, so that a query for a base marker type also finds the markers derived from it.
struct Attribute {
  virtual ~Attribute() = default;
};

template <class T>
class Markers;

template <class T>
concept DeclaresMarkers = requires(Markers<T>& m) {
  T::markers(m);
};

// A member of a type (a field, or the type itself under the name ""), with the markers found for it.
class Member {
 public:
  template <class T>
  static Member of(std::string name = {});

  const std::string& name() const { return name_; }
  std::type_index declaringType() const {
    return levels_.empty() ? std::type_index(typeid(void)) : levels_[0].type;
  }

  // The markers of the declaring type (own) first, then those of its bases, nearest first.
  struct Level {
    std::type_index type;
    std::vector<std::shared_ptr<const Attribute>> markers;
  };
  const std::vector<Level>& levels() const { return levels_; }

 private:
  template <class T>
  friend class Markers;
  template <class T>
  static void collect(const std::string& name, std::vector<Level>& out);

  Member(std::string name, std::vector<Level> levels) : name_(std::move(name)), levels_(std::move(levels)) {}
  std::string name_;
  std::vector<Level> levels_;
};

// What a type's `markers` function fills: the markers of the one member being asked about, and the base.
template <class T>
class Markers {
 public:
  template <class A>
  requires std::is_base_of_v<Attribute, std::decay_t<A>> Markers& on(const std::string& member, A&& marker) {
    if (member == name_) found_.push_back(std::make_shared<const std::decay_t<A>>(std::forward<A>(marker)));
    return *this;
  }
  template <class A>
  Markers& onType(A&& marker) {
    return on("", std::forward<A>(marker));
  }
  template <class B>
  requires(std::is_base_of_v<B, T> && !std::is_same_v<B, T>) Markers& inherit() {
    base_ = [](const std::string& name, std::vector<Member::Level>& out) { Member::collect<B>(name, out); };
    return *this;
  }

 private:
  friend class Member;
  explicit Markers(const std::string& name) : name_(name) {}
  const std::string& name_;
  std::vector<std::shared_ptr<const Attribute>> found_;
  void (*base_)(const std::string&, std::vector<Member::Level>&) = nullptr;
};

template <class T>
Member Member::of(std::string name) {
  std::vector<Level> levels;
  collect<T>(name, levels);
  if (levels.empty()) levels.push_back({std::type_index(typeid(T)), {}});
  return Member(std::move(name), std::move(levels));
}

template <class T>
void Member::collect(const std::string& name, std::vector<Level>& out) {
  if constexpr (DeclaresMarkers<T>) {
    Markers<T> m(name);
    T::markers(m);
    out.push_back({std::type_index(typeid(T)), std::move(m.found_)});
    if (m.base_ != nullptr) m.base_(name, out);
  } else {
    // No markers function: nothing stated here, and no base is known to look further in.
    out.push_back({std::type_index(typeid(T)), {}});
  }
}

namespace ReflectionUtils {

// The member's markers of type A (or derived from A): its own, and with `inherit` also those of its bases.
template <class A>
std::vector<std::shared_ptr<const A>> getAttributes(const Member& member, bool inherit) {
  std::vector<std::shared_ptr<const A>> out;
  for (std::size_t i = 0; i < member.levels().size() && (inherit || i == 0); ++i) {
    for (const auto& marker : member.levels()[i].markers) {
      if (auto a = std::dynamic_pointer_cast<const A>(marker)) out.push_back(std::move(a));
    }
  }
  return out;
}

// Whether the member itself carries a marker of type A (inherited ones do not count).
template <class A>
bool hasAttribute(const Member& member) {
  return !getAttributes<A>(member, false).empty();
}

}  // namespace ReflectionUtils

}  // namespace com::quillbeam::WrenLib::Utilities
