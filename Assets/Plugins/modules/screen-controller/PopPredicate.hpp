// PopPredicate<TScreen>: which history entry a pop returns to. `matches` is asked of the entries from the
// top (index 0) down; the first match becomes the new top.
//
//   Once                 index 1 only: one step back
//   ToScreen             the entry that is that very screen (the top included)
//   ByScreenTags<TTag>   never the top; below it, the first entry whose having any of `tags` equals
//                        `shouldMatchTag` (true: return to a tagged screen; false: skip tagged ones)
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Assets/Vendor/WrenLib/Collection/ImmutableSortedSet.hpp"
#include "Assets/Vendor/WrenLib/Functional/Fn.hpp"
#include "Assets/Vendor/WrenLib/Functional/ValueText.hpp"

namespace Assets::modules::screen_controller {

template <class TScreen>
class PopPredicate {
 public:
  virtual ~PopPredicate() = default;
  virtual bool matches(std::uint32_t index, const std::shared_ptr<TScreen>& screen) const = 0;
  virtual std::string text() const = 0;
  friend std::string toString(const PopPredicate& p) { return p.text(); }
};

template <class TScreen>
class Once final : public PopPredicate<TScreen> {
 public:
  static const std::shared_ptr<const Once>& instance() {
    static const auto once = std::shared_ptr<const Once>(new Once());
    return once;
  }
  bool matches(std::uint32_t index, const std::shared_ptr<TScreen>&) const override { return index == 1; }
  std::string text() const override { return "Once"; }

 private:
  Once() = default;
};

template <class TScreen>
class ToScreen final : public PopPredicate<TScreen> {
 public:
  explicit ToScreen(std::shared_ptr<TScreen> screen) : screen(std::move(screen)) {}
  bool matches(std::uint32_t, const std::shared_ptr<TScreen>& s) const override { return s == screen; }
  std::string text() const override { return "ToScreen(" + toString(*screen) + ")"; }

  const std::shared_ptr<TScreen> screen;
};

template <class TScreen, class TTag>
class ByScreenTags final : public PopPredicate<TScreen> {
 public:
  using Tags = com::quillbeam::WrenLib::Collection::ImmutableSortedSet<TTag>;
  // The tags of a screen.
  using GetTags = ::Fn<const TScreen&, Tags>;

  ByScreenTags(Tags tags, GetTags getScreenTags, bool shouldMatchTag)
      : tags(std::move(tags)), getScreenTags(std::move(getScreenTags)), shouldMatchTag(shouldMatchTag) {}

  bool matches(std::uint32_t index, const std::shared_ptr<TScreen>& s) const override {
    if (index == 0) return false;
    const Tags screenTags = getScreenTags(*s);
    bool hasAny = false;
    for (const auto& t : screenTags)
      for (const auto& wanted : tags)
        if (t == wanted) hasAny = true;
    return hasAny == shouldMatchTag;
  }
  std::string text() const override {
    std::string joined;
    for (const auto& t : tags) {
      if (!joined.empty()) joined += ", ";
      joined += com::quillbeam::WrenLib::Functional::text(t);
    }
    return "ByScreenTags([" + joined + "], match=" + (shouldMatchTag ? "True" : "False") + ")";
  }

  const Tags tags;
  const GetTags getScreenTags;
  const bool shouldMatchTag;
};

}  // namespace Assets::modules::screen_controller
